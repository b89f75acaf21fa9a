#pragma once
// The main window's menu items under the names its handlers use.

#include "project/MenuItems.h"

namespace app {

using enum project::FileMenuItem;
using enum project::SettingsMenuItem;
using enum project::ModeMenuItem;
using enum project::EditMenuItem;
using enum project::ViewMenuItem;
using enum project::HelpMenuItem;
using project::HelpFileItemCount;
using project::RecentFileItem;

} // namespace app
