/*
 * Registers the component and its one stored field, without any behaviour.
 */
#include "presentation/prototypes/show_fps.h"

#include "platform/engine/scene/fields.h"

STORED_TYPE(ShowFPS);

void ShowFPS::Describe(Engine::Fields<ShowFPS>& fields) { fields.Add("UpdateInterval", &ShowFPS::UpdateInterval); }
