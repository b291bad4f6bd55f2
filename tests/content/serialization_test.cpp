#include "content/serialization.h"

#include <gmock/gmock.h>

#include "platform/engine/scene/fields.h"

// Nothing in the host stores either form, so this is what compiles their descriptions.
template struct Serialization<int>;
template struct Serialization<std::string, int>;

TEST(SerializationTest, AMapKeepsItsOrderAndTakesWholePairsOnly) {
  SharedMap<std::string, int> map;
  map.Add("z", 1);
  map.Add("a", 2);
  Serialization<std::string, int> stored(map);
  stored.keys.push_back("without a value");
  EXPECT_EQ(stored.ToDictionary()->Entries(), map.Entries());

  stored.keys.back() = "z";
  stored.values.push_back(3);
  EXPECT_THROW(stored.ToDictionary(), Failure);
}
