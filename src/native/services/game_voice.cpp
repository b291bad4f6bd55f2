/*
 * Gathers the voice callbacks of the core, which differ in their arguments, into one VoiceValues
 * record that is posted with an event number. GameVoice::Operate unpacks the record and hands each
 * callback just the values that belong to its event. Fields that an event does not set keep their
 * defaults and are not passed on. Texts are copied before posting, because the core keeps its own.
 */
#include "native/services/game_voice.h"

#include "native/services/sdk_sync_event.h"

namespace Zarn {
namespace {

using Event = SDKSyncEvent;
using NativeCore::Copy;

// Serves events that share these arguments. The number is a template argument because the core is
// given plain function pointers, which cannot carry it.
template <Event::Number Number>
void OnMember(int code, const char* room, int memberId) {
  Event::PostGameVoice(Number, {.completeCode = code, .roomName = Copy(room), .memberId = memberId});
}

template <Event::Number Number>
void OnFile(int code, const char* path, const char* fileId) {
  Event::PostGameVoice(Number, {.completeCode = code, .filePath = Copy(path), .fileID = Copy(fileId)});
}

// The core gives no member when a room is quit, so 0 fills the place; Operate leaves the member
// out for this event.
void OnQuitRoom(int code, const char* room) { OnMember<Event::DidQuitRoom>(code, room, 0); }
// Playing reports a path but no file id. The null becomes an absent text, which Operate does not
// pass on.
void OnPlayed(int code, const char* path) { OnFile<Event::DidPlayRecordedFile>(code, path, nullptr); }
void OnMessageKey(int code) { Event::PostGameVoice(Event::DidApplyMessageKey, {.completeCode = code}); }

void OnSpeech(int code, const char* fileId, const char* result) {
  Event::PostGameVoice(Event::DidSpeechToText, {.completeCode = code, .fileID = Copy(fileId), .result = Copy(result)});
}

void OnStreamSpeech(int code, int errorCode, const char* result) {
  Event::PostGameVoice(Event::DidStreamSpeechToText,
                       {.completeCode = code, .erroCode = errorCode, .result = Copy(result)});
}

}  // namespace

GameVoice::GameVoice() {
  CORE(CGameVoiceInit)();
  // Matched by position: the join and status functions have the same type, as do upload and
  // download, so a swapped pair compiles but posts the wrong event.
  CORE(CGameVoiceSetCallback)
  (&OnMember<Event::DidJoinRoom>, &OnMember<Event::DidStatusUpdate>, OnQuitRoom, &OnFile<Event::DidUpdloadFile>,
   &OnFile<Event::DidDownloadFile>, OnPlayed, OnMessageKey, OnSpeech, OnStreamSpeech);
}

void GameVoice::Operate(int eventType, const VoiceValues& values) {
  // The names bind by the order of the fields in VoiceValues, not by their names. Adding a field
  // stops this from compiling, but reordering fields of one type, such as room and path, would
  // silently hand callbacks the wrong text.
  const auto& [code, room, member, path, file, errorCode, result] = values;
  switch (eventType) {
    case Event::DidJoinRoom:
      return Event::Raise("CGameVoiceDidJoinRoomError: ", &GameVoice::DidJoinRoomCallback, code, room, member);
    case Event::DidStatusUpdate:
      return Event::Raise("CGameVoiceDidStatusUpdateError: ", &GameVoice::DidStatusUpdateCallback, code, room, member);
    case Event::DidQuitRoom:
      return Event::Raise("CGameVoiceDidQuitRoomError: ", &GameVoice::DidQuitRoomCallback, code, room);
    case Event::DidUpdloadFile:
      return Event::Raise("CGameVoiceDidUpdloadFileError: ", &GameVoice::DidUpdloadFileCallback, code, path, file);
    case Event::DidDownloadFile:
      return Event::Raise("CGameVoiceDidDownloadFileError: ", &GameVoice::DidDownloadFileCallback, code, path, file);
    case Event::DidPlayRecordedFile:
      return Event::Raise("CGameVoiceDidPlayRecordedFileError: ", &GameVoice::DidPlayRecordedFileCallback, code, path);
    case Event::DidApplyMessageKey:
      return Event::Raise("CGameVoiceDidApplyMessageKeyError: ", &GameVoice::DidApplyMessageKeyCallback, code);
    case Event::DidSpeechToText:
      return Event::Raise("CGameVoiceDidSpeechToTextError: ", &GameVoice::DidSpeechToTextCallback, code, file, result);
    case Event::DidStreamSpeechToText:
      // Both codes are passed on here, the completion code first; as both are int, a swap would go
      // unnoticed.
      return Event::Raise("CGameVoiceDidStreamSpeechToTextError: ", &GameVoice::DidStreamSpeechToTextCallback, code,
                          errorCode, result);
  }
}

}  // namespace Zarn
