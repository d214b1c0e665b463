#pragma once
// What quitting does: the browser's start page on the last page, removal of
// the desktop shortcut that resumes the installation, the start of the two
// companion programs, and the end of the program. Traced on the page
// manager's channel, with its string table.
#include <string>

#include "wizard/frame_manager.h"

namespace wiz::pages {

// Steps `from` to 5 (1: start page, 2: shortcut, 3: assistant, 4: tray
// agent, 5: end).
void FinishingActions(wizard::TFm_Frame_Manager& manager, int from);
// Removes the shortcut named by "Param_IconName_AK".
void RemoveResumeShortcut(wizard::TFm_Frame_Manager& manager);
// Deletes "<name>.lnk" from the desktop folder (the common one from Vista
// on); false when there is none or the name is not a plain file name.
bool DeleteDesktopShortcut(wizard::TFm_Frame_Manager& manager, const std::string& name);

}  // namespace wiz::pages
