/*
 * Writes a window's view as one JSON object for the page's scripts. The small builders for
 * columns, cells and colours return finished JSON, which ViewJson nests into the larger object
 * with Raw, while Text is for plain strings. ViewJson first builds the inputs, labels, lists,
 * buttons and picture as separate strings, then joins them with the view's single values. Nothing
 * is kept between calls, so each result reflects only the view passed in.
 */
#include "web/module/view_json.h"

#include <optional>
#include <string>
#include <vector>

#include "core/drawing.h"
#include "core/json_text.h"
#include "core/number_writing.h"
#include "core/rating_marks.h"
#include "res/dialog_templates.h"

namespace tolmira::web {
namespace {

std::string ColourJson(Rating rating) {
  const CellColour colour = RatingColour(rating);
  const int parts[] = {colour.red, colour.green, colour.blue};
  return JsonList(parts, [](int part) { return std::to_string(part); });
}

}  // namespace

std::string ColumnsJson(std::span<const TableColumn> columns) {
  return JsonList(columns, [](const TableColumn& c) {
    return JsonObject().Text("caption", c.caption).Text("align", c.alignment == CellAlignment::kRight ? "right" : "left").Json();
  });
}

// The test is whether a rating is present, not its value, so a rating numbered 0 still goes out as
// 0. The script receives the enumerator's number, so renumbering Rating changes what it reads.
std::string CellsJson(std::span<const TableCell> cells) {
  return JsonList(cells, [](const TableCell& c) {
    return JsonObject()
        .Text("text", c.text)
        .Number("rating", c.rating ? static_cast<int>(*c.rating) : -1)
        .Text("tip", c.tip)
        .Text("sign", c.sign)
        .Text("plain", c.Plain())
        .Json();
  });
}

// Only the position in the list tells the script which rating a colour belongs to, so the order
// here must stay.
std::string ColoursJson() {
  const Rating ratings[] = {Rating::kGood, Rating::kMarginal, Rating::kBad};
  return JsonList(ratings, ColourJson);
}

std::string ViewJson(const WindowView& v) {
  // Null when no template has this id; the caption then goes out empty and the rest of the view is
  // written as usual.
  const res::DialogTemplate* dialog = res::FindDialogTemplate(v.templateId());
  const std::string inputs = JsonList(v.inputs(), [](const ViewInput& input) {
    return JsonObject()
        .Number("control", input.control)
        .Text("label", input.label)
        .Text("text", input.text)
        .Bool("rejected", input.rejected)
        .Bool("shared", input.shared)
        .Text("key", input.key)
        .Bool("counts", input.counts)
        .Raw("choices", JsonList(input.choices, [](const InputChoice& entry) {
          return JsonObject().Text("name", entry.name).Text("caption", entry.caption).Json();
        }))
        .Json();
  });
  const std::string labels = JsonList(v.labels(), [](const WindowView::LabelText& label) {
    return JsonObject().Number("control", label.control).Text("text", label.text).Json();
  });
  // Walked by index because UsedCrystal and chosenRow ask for the list's number. Rows and lists
  // are gathered as finished JSON, so JsonItems joins them, not JsonStrings, which is for plain
  // texts.
  std::vector<std::string> lists;
  for (std::size_t l = 0; l < v.lists().size(); ++l) {
    const ViewList& list = v.lists()[l];
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < list.rowCount(); ++r) {
      // Sent as text, so that a row without a crystal can give an empty string.
      const std::optional<double> crystal = v.UsedCrystal(l, r);
      rows.push_back(JsonObject()
                         .Raw("cells", CellsJson(list.row(r)))
                         .Text("crystal", crystal ? FormatReal(*crystal, 15) : std::string())
                         .Json());
    }
    // Row 0 is a real choice, so absence is sent as -1; Raw keeps either one an unquoted number.
    const std::optional<std::size_t> chosen = v.chosenRow(l);
    lists.push_back(JsonObject()
                        .Number("control", list.control)
                        .Raw("columns", ColumnsJson(list.columns))
                        .Raw("rows", JsonItems(rows))
                        .Number("rowsShown", list.rowsShown)
                        .Raw("chosen", chosen ? std::to_string(*chosen) : std::string("-1"))
                        .Json());
  }
  const std::string buttons = JsonList(v.buttons(), [](const ViewButton& b) {
    // Whatever is neither kCopy nor kUse goes out as "open", so a further action needs its own
    // branch here.
    const char* action = b.action == ButtonAction::kCopy ? "copy" : b.action == ButtonAction::kUse ? "use" : "open";
    return JsonObject()
        .Number("control", b.control)
        .Text("action", action)
        .Number("opens", b.opens)
        .Bool("enabled", b.enabled)
        .Json();
  });
  // Stays the bare JSON null when the view has no drawing; Raw below writes it without quotes.
  std::string picture = "null";
  if (const Drawing* drawing = v.drawing()) {
    picture = JsonObject()
                  .Number("control", v.drawingControl())
                  .Text("svg", DrawingSvg(*drawing))
                  .Text("title", drawing->title)
                  .Raw("smallestText", FormatReal(SmallestText(*drawing), 15))
                  .Raw("parts", JsonStrings(drawing->parts))
                  .Json();
  }
  // pictureControl repeats the drawing's control outside `picture`, so the script has it even when
  // `picture` is null.
  return JsonObject()
      .Number("template", v.templateId())
      .Number("inputLimit", kViewInputLimit)
      .Raw("buttons", buttons)
      .Number("chosenList", v.chosenList())
      .Number("inputsVersion", v.inputsVersion())
      .Raw("picture", picture)
      .Number("pictureControl", v.drawingControl())
      .Text("caption", dialog != nullptr ? dialog->caption : "")
      .Raw("inputs", inputs)
      .Raw("labels", labels)
      .Text("note", v.note())
      .Number("noteControl", v.noteControl())
      .Number("copyControl", v.copyControl())
      .Bool("stale", v.stale())
      .Bool("canUse", v.CanUse())
      .Number("focus", v.focusControl())
      .Raw("lists", JsonItems(lists))
      .Number("cellsVersion", v.cellsVersion())
      .Number("columnsVersion", v.columnsVersion())
      .Raw("colours", ColoursJson())
      .Text("copy", v.CopyText())
      .Json();
}

}  // namespace tolmira::web
