#include "shell/program.h"

#include <memory>

#include "platform/pc.h"
#include "shell/application.h"
#include "shell/main_form.h"

namespace wiz::shell {

int RunWizconnect() {
    auto main = std::make_unique<TFormWZ>();
    main->FormCreate();
    // The window stays hidden until the start-up timer shows it.
    if (!Application.Terminated()) Loop().Run();
    main->FormDestroy();
    main.reset();
    return 0;
}

}  // namespace wiz::shell
