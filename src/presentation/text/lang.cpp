/*
 * Looks texts up by key in a table that is loaded at the first need and then kept in an engine
 * service. Keys are lower-cased both when stored and when looked up. Unloading drops the table but
 * leaves the Arabic flag as it is.
 */
#include "presentation/text/lang.h"

#include <unordered_map>

#include "content/file_utils.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

using Table = std::unordered_map<std::string, std::string>;

struct Texts {
  std::optional<Table> table;
  bool enableArabic = false;
};

// Splits at the first "=", so "Tip=a=b" gives the key "tip" and the text "a=b". A line without "="
// is skipped, and a repeated key keeps its last text.
void AddLine(Table& table, std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals != line.npos) table[ToLower(line.substr(0, equals))] = ReplaceAll(line.substr(equals + 1), "\\n", "\n");
}

/// The lines before a bad one are kept. Nothing when the file is missing or no JSON.
std::optional<Table> ReadTable(const std::string& path) {
  const auto content = FileUtils::Instance().GetDataFromFile(path);
  if (!content) return std::nullopt;
  std::optional<Table> table;
  std::string fault;
  try {
    const auto lines = Json::Parse(SkipByteOrderMark(AsText(*content)))["lang"].Elements();
    // Created only once parsing has succeeded, which tells a broken file from one with a bad line.
    table.emplace();
    for (const Json& line : lines) AddLine(*table, line.Text());
    return table;
  } catch (const std::exception& failure) {
    fault = failure.what();
  }
  Log::Error("{}: {}", path, fault);
  return table;
}

const Table& LoadedTable() {
  Texts& texts = Engine::Service<Texts>();
  if (!texts.table) {
    auto main = ReadTable("Lang/lang.json");
    if (!main) texts.enableArabic = true;
    Table table = std::move(main).value_or(Table());
    // The merge adds only keys that are not there yet, so the main file wins over the extra one.
    table.merge(ReadTable("Lang/lang_extra.json").value_or(Table()));
    texts.table = std::move(table);
  }
  return *texts.table;
}

}  // namespace

std::string Lang::Get(const OptionalText& key) {
  const Table& table = LoadedTable();
  if (!key || key->empty()) return {};
  const auto found = table.find(ToLower(*key));
  return found == table.end() ? std::string() : found->second;
}

void Lang::Unload() { Engine::Service<Texts>().table.reset(); }

bool Lang::EnableArabic() { return Engine::Service<Texts>().enableArabic; }

void Lang::SetEnableArabic(bool enabled) { Engine::Service<Texts>().enableArabic = enabled; }

}  // namespace Zarn
