// The module's C interface to the page's script, for the dialog templates, which the build lays
// the page out from: each as JSON.
#include <string>

#include "core/json_text.h"
#include "res/dialog_templates.h"
#include "web/module/module_state.h"

namespace tolmira::web {
namespace {

std::string ControlJson(const res::ControlTemplate& c) {
  return "{\"kind\":" + std::to_string(static_cast<int>(c.kind)) + ",\"id\":" + std::to_string(c.id) +
         ",\"text\":" + JsonString(c.text) + ",\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) +
         ",\"cx\":" + std::to_string(c.cx) + ",\"cy\":" + std::to_string(c.cy) +
         ",\"styles\":" + std::to_string(c.styles) + "}";
}

}  // namespace
}  // namespace tolmira::web

using namespace tolmira;
using namespace tolmira::web;

// A dialog template as JSON: caption, font, size and the controls in tab order; "" for none.
TOLMIRA_EXPORT(tolmira_template) const char* tolmira_template(int id) {
  const res::DialogTemplate* dialog = res::FindDialogTemplate(id);
  if (dialog == nullptr) return OutBytes({});
  return OutBytes("{\"id\":" + std::to_string(dialog->id) + ",\"caption\":" + JsonString(dialog->caption) +
                  ",\"font\":" + JsonString(dialog->fontFace) + ",\"points\":" +
                  std::to_string(dialog->fontPointSize) + ",\"cx\":" + std::to_string(dialog->cx) +
                  ",\"cy\":" + std::to_string(dialog->cy) + ",\"controls\":" +
                  JsonList(dialog->controls, ControlJson) + "}");
}

