/*
 * Stores the one mark of each kind of body, under the same name for both; nothing here moves.
 */
#include "platform/engine/physics/rigidbody.h"

#include "platform/engine/scene/fields.h"

namespace Engine {

STORED_TYPE(Rigidbody);
STORED_TYPE(Rigidbody2D);

void Rigidbody::Describe(Fields<Rigidbody>& fields) { fields.Add("isKinematic", &Rigidbody::isKinematic); }

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) { fields.Add("isKinematic", &Rigidbody2D::isKinematic); }

}  // namespace Engine
