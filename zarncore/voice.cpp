// Voice chat without a sound: each request is taken and ends well. 0 is the code of success.

#include "call.h"

using namespace Desktop;

namespace {

constexpr int kMemberId = 1;

// For entries without a callback: the chosen code is itself the result.
int Answer(const Call& call) { return call.ChosenOr(0).code; }

// For entries with a callback: the request is taken in any case, and a chosen code goes to the
// callback. With code 5 set for CGameVoiceJoinTeamRoom, the entry returns 0 and DidJoinRoom gets
// 5. The chosen text is not used. `values` must follow the callback's parameters after the code,
// as ints and Texts, and `callback` must be a literal because it is read later on the core's
// thread.
template <class... Values>
int Complete(const Call& call, const char* callback, Values... values) {
  Raise(callback, Answer(call), values...);
  return 0;
}

// ToText copies the room's name, since the caller's string may be gone when the callback runs.
int Join(const Call& call, const char* room) {
  return Complete(call, "CGameVoiceDidJoinRoom", ToText(room), kMemberId);
}

}  // namespace

void CGameVoiceInit() { THIS_CALL(); }

void CGameVoiceSetCallback(CGameVoiceDidJoinRoom* join, CGameVoiceDidStatusUpdate* status, CGameVoiceDidQuitRoom* quit,
                           CGameVoiceDidUpdloadFile* upload, CGameVoiceDidDownloadFile* download,
                           CGameVoiceDidPlayRecordedFile* play, CGameVoiceDidApplyMessageKey* key,
                           CGameVoiceDidSpeechToText* speech, CGameVoiceDidStreamSpeechToText* stream) {
  Register("CGameVoiceDidJoinRoom", join);
  // No entry here raises this callback or the stream transcription one; a test can raise them
  // through CDesktopFindCallback.
  Register("CGameVoiceDidStatusUpdate", status);
  Register("CGameVoiceDidQuitRoom", quit);
  Register("CGameVoiceDidUpdloadFile", upload);
  Register("CGameVoiceDidDownloadFile", download);
  Register("CGameVoiceDidPlayRecordedFile", play);
  Register("CGameVoiceDidApplyMessageKey", key);
  Register("CGameVoiceDidSpeechToText", speech);
  Register("CGameVoiceDidStreamSpeechToText", stream);
  THIS_CALL();
}

void CGameVoicePrepare() { THIS_CALL(); }
void CGameVoiceSetOpenId(const char* openId) { THIS_CALL(openId); }
void CGameVoiceSetMode(int mode) { THIS_CALL(mode); }
int CGameVoiceIsDefault() { return THIS_CALL().ChosenOr(1).code; }
// Code 0 gives 1 and code 5 gives 0, which agrees with the codes that Answer and Complete give. A
// chosen outcome overrides the comparison.
int CGameVoiceIsCompleteSuccess(int code) { return THIS_CALL(code).ChosenOr(code == 0).code; }
int CGameVoiceIsVoiceSuccess(int code) { return THIS_CALL(code).ChosenOr(code == 0).code; }

void CGameVoiceApplyMessageKey(int timeLimit) { Complete(THIS_CALL(timeLimit), "CGameVoiceDidApplyMessageKey"); }
int CGameVoiceSetMaxMessageLength(int milliseconds) { return Answer(THIS_CALL(milliseconds)); }
// Nothing is recorded and no file is made at `path`.
int CGameVoiceStartRecording(const char* path) { return Answer(THIS_CALL(path)); }
int CGameVoiceStopRecording() { return Answer(THIS_CALL()); }
// The file is not read. Each upload gets a new random id, even for the same path, and nothing
// remembers it, so a download accepts any id.
int CGameVoiceUploadRecordedFile(const char* path, int timeLimit) {
  return Complete(THIS_CALL(path, timeLimit), "CGameVoiceDidUpdloadFile", ToText(path), Text(RandomDigits()));
}
int CGameVoiceDownloadRecordedFile(const char* fileId, const char* path, int timeLimit) {
  // The callback takes the path before the id, the reverse of this entry's parameters. Nothing is
  // written at the path.
  return Complete(THIS_CALL(fileId, path, timeLimit), "CGameVoiceDidDownloadFile", ToText(path), ToText(fileId));
}
int CGameVoicePlayRecordedFile(const char* path) {
  return Complete(THIS_CALL(path), "CGameVoiceDidPlayRecordedFile", ToText(path));
}
int CGameVoiceStopPlayFile() { return Answer(THIS_CALL()); }
int CGameVoiceSpeechToText(const char* fileId, int timeLimit, int language) {
  // `timeLimit` and `language` are reported but do not affect the result.
  return Complete(THIS_CALL(fileId, timeLimit, language), "CGameVoiceDidSpeechToText", ToText(fileId), Text(""));
}

// The three kinds of room differ only in the name under which they are reported and under which an
// outcome is chosen; they share one callback.
int CGameVoiceJoinTeamRoom(const char* room, int timeLimit) { return Join(THIS_CALL(room, timeLimit), room); }
int CGameVoiceJoinNationalRoom(const char* room, int timeLimit) { return Join(THIS_CALL(room, timeLimit), room); }
int CGameVoiceJoinFMRoom(const char* room, int timeLimit) { return Join(THIS_CALL(room, timeLimit), room); }
// The session keeps no rooms, so quitting one that was not joined succeeds as well.
int CGameVoiceQuitRoom(const char* room, int timeLimit) {
  return Complete(THIS_CALL(room, timeLimit), "CGameVoiceDidQuitRoom", ToText(room));
}

// A level is the chosen code, such as 40, or else 0. Opening, closing or setting the volume does
// not change it, because no device state is kept.
int CGameVoiceGetMicLevel(int fadeOut) { return Answer(THIS_CALL(fadeOut)); }
int CGameVoiceGetSpeakerLevel() { return Answer(THIS_CALL()); }
int CGameVoiceSetSpeakerVolume(int volume) { return Answer(THIS_CALL(volume)); }
int CGameVoiceTestMic() { return Answer(THIS_CALL()); }
int CGameVoiceOpenMic() { return Answer(THIS_CALL()); }
int CGameVoiceCloseMic() { return Answer(THIS_CALL()); }
int CGameVoiceOpenSpeaker() { return Answer(THIS_CALL()); }
int CGameVoiceCloseSpeaker() { return Answer(THIS_CALL()); }
