// SPDX-License-Identifier: MIT
#include "state/player.h"

#include "appfile/reserved_names.h"
#include "platform/app_path.h"
#include "platform/safe_file.h"
#include "state/field_list.h"

namespace korset {

// Prepares the loaded records for a run: indexes the actions by name, sets the first free control
// id, numbers the menu items and empties the databases. Later lookups by name rest on that index.
Player::Player(Application application, std::filesystem::path app_dir, Host& host, Codec codec)
    : ValueScope(std::move(application)),
      app_dir_(std::move(app_dir)),
      real_app_dir_(RealAppDir(app_dir_)),
      host_(host),
      codec_(codec) {
  // Indexes are added in rising order, which keeps actions that share a name in file order.
  for (std::uint32_t i = 0; i < app().actions.size(); ++i)
    actions_by_name_[app().actions[i].name].push_back(i);
  counters_.next_control_id = static_cast<std::int32_t>(app().controls.size()) + 1;
  AssignMenuCommandIds(app().menu_items);
  // Databases start closed, with nothing in memory, whatever the file held.
  for (DbLinkRec& db : app().databases) {
    db.open_flag = 0;
    db.record_count = 0;
    db.records.Clear();
    db.current.reset();
  }
  BindDatabaseFields(*this);
  // Saves killed before their rename leave their new files behind.
  RemoveStaleTempFilesBelow(app_dir_);
}

std::optional<std::filesystem::path> Player::AppFile(std::string_view name) const {
  return AppPath(app_dir_, real_app_dir_, name, codec_);
}

const std::vector<std::uint32_t>& Player::ActionsNamed(std::string_view name) const {
  // The result is a reference, so the empty list must outlive the call.
  static const std::vector<std::uint32_t> kNone;
  auto it = actions_by_name_.find(name);
  return it == actions_by_name_.end() ? kNone : it->second;
}

void AssignMenuCommandIds(std::vector<MenuItemRec>& items) {
  std::int32_t counter = 5;
  for (MenuItemRec& item : items) {
    // A separator does not advance the counter: item, separator, item get 2029, 0 and 2034.
    if (item.text == kMenuSeparator) {
      item.command_id = 0;
      continue;
    }
    item.command_id = counter + 2024;
    counter += 5;
  }
}

}  // namespace korset
