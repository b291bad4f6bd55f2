#include "platform/engine/scene/component.h"
#include "platform/engine/scene/fields.h"

/// A component that does nothing. It exists so that scenes which name it still load.
class TestCompression : public Engine::Component {
  OBJECT(Component, "TestCompression");
};

STORED_TYPE(TestCompression);
