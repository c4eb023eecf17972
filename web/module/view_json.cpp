#include "web/module/view_json.h"

#include "core/baud_table_text.h"
#include "core/json_text.h"

namespace tolmira::web {
namespace {

std::string ColourJson(Rating rating) {
  const CellColour colour = RatingColour(rating);
  return "[" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
         std::to_string(colour.blue) + "]";
}

}  // namespace

std::string ColumnsJson(std::span<const TableColumn> columns) {
  return JsonList(columns, [](const TableColumn& c) {
    return "{\"caption\":" + JsonString(c.caption) + ",\"align\":" +
           (c.alignment == CellAlignment::kRight ? "\"right\"" : "\"left\"") + "}";
  });
}

std::string CellsJson(std::span<const TableCell> cells) {
  return JsonList(cells, [](const TableCell& c) {
    return "{\"text\":" + JsonString(c.text) + ",\"rating\":" +
           std::to_string(c.rating ? static_cast<int>(*c.rating) : -1) + ",\"tip\":" + JsonString(c.tip) +
           ",\"sign\":" + JsonString(c.sign) + ",\"plain\":" + JsonString(c.Plain()) + "}";
  });
}

std::string ColoursJson() {
  return "[" + ColourJson(Rating::kGood) + "," + ColourJson(Rating::kMarginal) + "," + ColourJson(Rating::kBad) + "]";
}

}  // namespace tolmira::web
