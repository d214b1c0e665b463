#include "shell/load_graph.h"

#include <stdexcept>

#include "base/trace.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/lang_table.h"
#include "shell/main_window_links.h"
#include "shell/skin.h"

namespace wiz::shell {

namespace {

TraceChannel& Trace() {
    static TraceChannel fallback("Main", false);
    return MainTrace(fallback);
}

std::string Str(const std::string& key) { return MainString(key); }

}  // namespace

void LoadGraph(ui::BitmapPtr& bitmap, const std::string& key, const std::string& resource) {
    TraceScope scope(Trace(), "InitApp - LoadGraph");
    std::string path = AppData().PathExe + Str("Param_Default_Img_Dir") + "\\" + Str(key);
    if (ThePc().files->FileExists(path)) {
        Trace().Send("Load File Bitmap : " + path);
        std::string bytes;
        platform::WinError e = ThePc().files->ReadFile(path, &bytes);
        if (e != platform::kErrorSuccess)
            throw std::runtime_error("Cannot read " + path + " (error " + std::to_string(e) + ")");
        ui::BitmapPtr loaded = ui::BitmapFromBmp(path, std::move(bytes));
        if (!loaded) throw std::runtime_error("Bitmap image is not valid: " + path);
        bitmap = loaded;
        return;
    }
    Trace().Send("Read Res Bitmap : " + resource);
    ui::BitmapPtr res = ResourceBitmap(resource);
    if (!res) {
        Trace().Error("Res Error :" + resource + " not Found!");
        return;
    }
    bitmap = res;
}

}  // namespace wiz::shell
