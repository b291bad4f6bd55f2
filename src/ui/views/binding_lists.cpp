/*
 * Sets a script field through the bridge; a null target leaves the field as it was.
 */
#include "ui/views/binding_lists.h"

#include "platform/bridge/bridge.h"

void Zarn::AssignBinding(const Object& owner, const std::string& name, const Object* target) {
  if (target) Bridge::SetField(owner, name, *target);
}
