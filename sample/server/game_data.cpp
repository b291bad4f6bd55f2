/*
 * Builds the fixed answers of the sample game anew for each call. GameData picks one by command,
 * and the helpers put it together from wire objects and arrays.
 */
#include "game_data.h"

#include "platform/base/failure.h"

namespace Sample {
namespace {

using namespace Wire;
using Lines = std::vector<std::string>;

Ref<WireObject> Record(std::initializer_list<std::pair<std::string_view, Value>> fields) {
  const auto record = New<WireObject>();
  for (const auto& [key, value] : fields) record->Put(key, value);
  return record;
}

// `gift` tells whether the letter brings something; `lines` holds its text, one string per line.
Ref<WireObject> Letter(std::string sender, bool gift, Lines lines) {
  return Record({{"sender", sender}, {"gift", gift}, {"lines", lines}});
}

Ref<WireArray> Letters() {
  const Ref<WireObject> samples[] = {
      Letter("The harbour master", true, {"Your crate of lamp oil has come in on the morning ferry."}),
      Letter("Mirel the witch", false,
             {"The fox has eaten my star chart again.", "Bring three moon leaves and I shall draw you",
              "a new way to Frost Peak."}),
      Letter("The lantern guild", true,
             {"Forty lanterns lit in a single night!", "Please accept this with our thanks."}),
      Letter("Old Tobin", false, {"Fog on the east bridge. Take a light."}),
      Letter("The festival council", true,
             {"The fireworks begin at dusk on Blossom Isle.", "Here is a token for the stalls."})};
  const auto letters = New<WireArray>();
  // The five samples take turns, so each comes up 100 times; entry 7 is samples[2].
  for (std::size_t index = 0; index < 500; ++index) letters->Add(samples[index % std::size(samples)]);
  return letters;
}

/// The game knows seven kinds of item, from 1.
Ref<WireArray> Items() {
  const auto items = New<WireArray>();
  for (int slot = 1; slot <= 238; ++slot) {
    // Arithmetic instead of chance makes the bag varied but the same on every call. Slot 1 gives
    // kind 37 % 7 + 1 = 3 and amount 54, slot 2 gives kind 5 and amount 9. The added 1 keeps kinds
    // within 1 to 7 and amounts within 1 to 98.
    items->Add(Record({{"kind", slot * 37 % 101 % 7 + 1}, {"amount", slot * 53 % 98 + 1}}));
  }
  return items;
}

}  // namespace

Ref<WireObject> GameData(std::string_view command) {
  if (command == "profile") return Record({{"rank", "Lamplighter"}, {"level", 12}, {"coins", 2450}, {"gems", 36}});
  if (command == "mail") return Record({{"letters", Letters()}});
  if (command == "bag") return Record({{"items", Items()}});
  // Fail does not return, so no path leaves this function without a value.
  Fail("unknown command");
}

}  // namespace Sample
