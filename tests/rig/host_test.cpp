/*
 * Writes a game's files to a temporary folder, packs them, launches the host on the package and
 * runs Lua in it. Scripts go through Run, which starts a host when there is none and loads kRig
 * into an interpreter that lacks it. Results come back as text.
 */
#include "rig/host_test.h"

#include <filesystem>

#include "app/launch.h"
#include "pack/pack.h"
#include "platform/base/files.h"
#include "platform/bridge/bridge.h"
#include "platform/engine/assets/package.h"
#include "platform/engine/scene/time.h"
#include "rig/programs.h"

namespace {

// select("#", ...) counts nils as well, so join(1, nil) gives "1 nil". The parentheses around
// select(i, ...) keep just the first of the values it returns.
constexpr std::string_view kRig = R"lua(
local notes = {}
local function join(...)
  local texts = {}
  for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
  return table.concat(texts, " ")
end
function note(...) notes[#notes + 1] = join(...) end
function takeNotes()
  local text = table.concat(notes, "; ")
  notes = {}
  return text
end
function runSnippet(script) return join(assert(loadstring(script, "=test"))()) end
)lua";

}  // namespace

HostTest::HostTest() {
  // Ends the application that EngineTest made without a package, so that a test can still change
  // the options.
  application.reset();
  options.packagePath = folder / "game.zip";
  Write("assets/Lua/App/Main.lua", "function Main() end");
}

void HostTest::Write(std::string_view name, std::string_view content) {
  folder.Write(Files::Join("game", name), content);
}

void HostTest::CopyFromRepository(std::string_view source, std::string_view name) {
  namespace fs = std::filesystem;
  const std::string target = folder / Files::Join("game", name);
  // fs::copy does not make the folders above its target.
  Files::CreateFolder(std::string(Files::Folder(target)));
  fs::copy(RepositoryPath(source), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void HostTest::Pack() {
  application.reset();
  Pack::PackGame(folder / "game", options.packagePath);
}

bool HostTest::Start() {
  Pack();
  application.emplace(options, Engine::Package::ReadSettings(options.packagePath));
  Engine::Time::Get().manual = true;
  return Zarn::LaunchGame();
}

std::string HostTest::Run(std::string_view script) {
  if (!application && !Start()) Fail("the host did not start");
  Bridge::State& state = Bridge::State::Get();
  // A restart brings a new interpreter.
  if (!state.FindFunction("runSnippet")) state.FindFunction("loadstring").Call<Bridge::Function>(kRig).Call();
  return state.FindFunction("runSnippet").Call<std::string>(script);
}

void HostTest::Lua(std::string_view script) { Run(script); }

std::string HostTest::Eval(std::string_view expression) { return Run(fmt::format("return {}", expression)); }

double HostTest::Number(std::string_view expression) { return std::stod(Eval(expression)); }

std::string HostTest::LuaError(std::string_view script) {
  // Starts the host outside FailureOf, so that a failed start is not taken for the script's error.
  Run("");
  SCOPED_TRACE(script);
  return FailureOf([&] { Run(script); });
}

bool HostTest::StepUntil(std::string_view expression) {
  SCOPED_TRACE(expression);
  // Stepping needs a live application, and the condition below does not start one.
  Run("");
  // "not not" turns a value into "true" or "false" by Lua's rules, where 0 and an empty string
  // count as true.
  return StepUntil([&] { return Bridge::State::Find() && Eval(fmt::format("not not ({})", expression)) == "true"; });
}

std::string HostTest::Notes() { return Eval("takeNotes()"); }
