/*
 * Binds the grey effect and the radar drawing, with an adapter that lets a script run the radar's
 * mesh change on a whole mesh.
 */
#include "script_api/registry/wraps.h"
#include "ui/effects/grey.h"
#include "ui/effects/radar.h"

namespace {

// Copies the mesh into a stream, lets the radar change it, then writes the result back into the
// same mesh.
void ModifyMesh(UIDrawRadar& radar, Engine::Mesh& mesh) {
  Engine::VertexStream stream;
  stream.AddMesh(mesh.Vertices(), mesh.Indices());
  radar.ModifyMesh(stream);
  // Vertices and indices are both replaced, since indices refer to vertices by position and must
  // match the new set.
  mesh.EditVertices().assign(stream.Vertices().begin(), stream.Vertices().end());
  mesh.EditIndices().assign(stream.Indices().begin(), stream.Indices().end());
}

/// Scripts never hold a vertex stream, so of the method's two forms only that for a mesh can match.
int ChooseModifyMesh(lua_State* L) {
  using Form = Bridge::Thunks::Overload<UIDrawRadar, &ModifyMesh>;
  // The count is checked before the types.
  if (!Form::TakesCount(lua_gettop(L)) || !Form::TakesValues(L)) Bridge::RefuseOverloads(L);
  return Form::Run(L);
}

}  // namespace

void Zarn_GreyWrap::Register(State& state) {
  state.Class<Zarn::Grey>()
      .Method<&Zarn::Grey::GetIsGrey>("GetIsGrey")
      .Method<&Zarn::Grey::SetGrey>("SetGrey")
      .Variable<&Zarn::Grey::greyMats>("greyMats");
}

void UIDrawRadarWrap::Register(State& state) {
  state.Class<UIDrawRadar>()
      .Method<&UIDrawRadar::UpdateDate>("UpdateDate")
      .Method<&UIDrawRadar::Refresh>("Refresh")
      .Method<&ChooseModifyMesh>("ModifyMesh")
      .Variable<&UIDrawRadar::meshColor>("meshColor");
}
