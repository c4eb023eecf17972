// What the build lays the page out from, in a module of its own beside the page's (the page's
// module then carries none of it): each dialog template as JSON, its controls' kinds and styles
// by name and each control's accessible name; and the resource numbers by name. The build writes
// them into the page and its scripts (web/render_page.mjs).
#include <string>
#include <vector>

#include "core/accessible_name.h"
#include "core/help.h"
#include "core/json_text.h"
#include "res/dialog_templates.h"
#include "res/resource_names.h"
#include "web/module/module_state.h"

namespace tolmira::web {
namespace {

std::string KindName(res::ControlKind kind) {
  switch (kind) {
    case res::ControlKind::kPushButton: return "pushButton";
    case res::ControlKind::kEdit: return "edit";
    case res::ControlKind::kStatic: return "static";
    case res::ControlKind::kListView: return "listView";
    case res::ControlKind::kPicture: return "picture";
    case res::ControlKind::kDropDown: return "dropDown";
  }
  return {};
}

// The styles a control asks for, by the names res/dialog_templates.h gives them.
std::string StyleNames(unsigned styles) {
  static constexpr std::pair<unsigned, const char*> kNames[] = {
      {res::kTabStop, "tabStop"},         {res::kGroup, "group"},
      {res::kBorder, "border"},           {res::kVScroll, "vScroll"},
      {res::kDefPushButton, "defPushButton"}, {res::kEditRight, "editRight"},
      {res::kEditAutoHScroll, "editAutoHScroll"}, {res::kEditMultiLine, "editMultiLine"},
      {res::kEditAutoVScroll, "editAutoVScroll"}, {res::kEditWantReturn, "editWantReturn"},
      {res::kStaticCenter, "staticCenter"}, {res::kStaticCenterImage, "staticCenterImage"},
      {res::kStaticSunken, "staticSunken"}, {res::kStaticNoPrefix, "staticNoPrefix"},
      {res::kStaticIcon, "staticIcon"},
  };
  std::vector<std::string> names;
  for (const auto& [bit, name] : kNames) {
    if ((styles & bit) != 0) names.emplace_back(name);
  }
  return JsonStrings(names);
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// A dialog template as JSON: caption, font, size, help context and the controls in tab order;
// "" for none.
TOLMIRA_EXPORT(tolmira_template) const char* tolmira_template(int id) {
  const res::DialogTemplate* dialog = res::FindDialogTemplate(id);
  if (dialog == nullptr) return OutBytes({});
  const auto control = [dialog](const res::ControlTemplate& c) {
    return JsonObject()
        .Text("kind", KindName(c.kind))
        .Number("id", c.id)
        .Text("text", c.text)
        .Text("name", AccessibleName(*dialog, c))
        .Number("x", c.x)
        .Number("y", c.y)
        .Number("cx", c.cx)
        .Number("cy", c.cy)
        .Raw("styles", StyleNames(c.styles))
        .Json();
  };
  return OutBytes(JsonObject()
                      .Number("id", dialog->id)
                      .Text("caption", dialog->caption)
                      .Text("font", dialog->fontFace)
                      .Number("points", dialog->fontPointSize)
                      .Number("cx", dialog->cx)
                      .Number("cy", dialog->cy)
                      .Number("help", help::DialogContext(dialog->id))
                      .Raw("controls", JsonList(dialog->controls, control))
                      .Json());
}

// The resource and control numbers by name: {"IDD_ABOUTBOX":100,...}.
TOLMIRA_EXPORT(tolmira_resources) const char* tolmira_resources() {
  JsonObject json;
  for (const res::ResourceName& r : res::kResourceNames) json.Number(r.name, r.value);
  return OutBytes(json.Json());
}
