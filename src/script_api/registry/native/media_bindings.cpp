/*
 * Makes WebPanelMgr and MoviePlayBehaviour usable from scripts by pairing pointers to C++ members
 * with script names. The pointers are template arguments, so renaming a C++ member stops the
 * build, while changing a string breaks only the scripts that use it. Neither entry registers a
 * constructor, so scripts work on instances they are given.
 */
#include "native/movie_play_behaviour.h"
#include "native/web_panel_mgr.h"
#include "script_api/registry/wraps.h"

void WebPanelMgrWrap::Register(State& state) {
  state.Class<WebPanelMgr>()
      .Method<&WebPanelMgr::SetUrl>("SetUrl")
      .Method<&WebPanelMgr::SetLogLevel>("SetLogLevel")
      .Method<&WebPanelMgr::AddSslExceptionDomain>("AddSslExceptionDomain")
      .Method<&WebPanelMgr::RemoveSslExceptionDomain>("RemoveSslExceptionDomain")
      .Method<&WebPanelMgr::AddPermissionTrustDomain>("AddPermissionTrustDomain")
      .Method<&WebPanelMgr::RemovePermissionTrustDomain>("RemovePermissionTrustDomain");
}

void MoviePlayBehaviourWrap::Register(State& state) {
  state.Class<MoviePlayBehaviour>()
      .Method<&MoviePlayBehaviour::PlayByUrl>("PlayByUrl")
      .Method<&MoviePlayBehaviour::Play>("Play")
      .Method<&MoviePlayBehaviour::StopAndDestroy>("StopAndDestroy")
      .Method<&MoviePlayBehaviour::Skip>("Skip")
      .Method<&MoviePlayBehaviour::Loop>("Loop")
      .Variable<&MoviePlayBehaviour::endMovieCallback>("endMovieCallback")
      .Variable<&MoviePlayBehaviour::aspe>("aspe")
      .Variable<&MoviePlayBehaviour::inputClip>("inputClip");
}
