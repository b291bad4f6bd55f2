/* Voice chat. Unless said otherwise an int result tells whether the request was taken (see CGameVoiceIsVoiceSuccess),
 * and a callback's `code` how it ended (see CGameVoiceIsCompleteSuccess). Time limits are in milliseconds. */
#ifndef ZARNCORE_VOICE_H
#define ZARNCORE_VOICE_H

#include "api.h"

typedef void CGameVoiceDidJoinRoom(int code, const char* room, int memberId);
typedef void CGameVoiceDidStatusUpdate(int status, const char* room, int memberId);
typedef void CGameVoiceDidQuitRoom(int code, const char* room);
typedef void CGameVoiceDidUpdloadFile(int code, const char* path, const char* fileId);
typedef void CGameVoiceDidDownloadFile(int code, const char* path, const char* fileId);
typedef void CGameVoiceDidPlayRecordedFile(int code, const char* path);
typedef void CGameVoiceDidApplyMessageKey(int code);
typedef void CGameVoiceDidSpeechToText(int code, const char* fileId, const char* result);
typedef void CGameVoiceDidStreamSpeechToText(int code, int errorCode, const char* result);

/* Called in this order whenever the host makes a voice bridge. */
ZARN_API void CGameVoiceInit(void);
ZARN_API void CGameVoiceSetCallback(CGameVoiceDidJoinRoom*, CGameVoiceDidStatusUpdate*, CGameVoiceDidQuitRoom*,
                                    CGameVoiceDidUpdloadFile*, CGameVoiceDidDownloadFile*,
                                    CGameVoiceDidPlayRecordedFile*, CGameVoiceDidApplyMessageKey*,
                                    CGameVoiceDidSpeechToText*, CGameVoiceDidStreamSpeechToText*);

/* Begins the use of the service, names the user, and chooses a mode: 0 real time, 1 messages, 2 translation, 4 high
 * quality. */
ZARN_API void CGameVoicePrepare(void);
ZARN_API void CGameVoiceSetOpenId(const char* openId);
ZARN_API void CGameVoiceSetMode(int mode);
/* Flags: this is the built-in service; a callback's code means success; an entry's result means success. */
ZARN_API int CGameVoiceIsDefault(void);
ZARN_API int CGameVoiceIsCompleteSuccess(int code);
ZARN_API int CGameVoiceIsVoiceSuccess(int code);

/* Recorded messages. Applying for the key, uploading, downloading, playing and transcribing end with their callback. */
ZARN_API void CGameVoiceApplyMessageKey(int timeLimit);
ZARN_API int CGameVoiceSetMaxMessageLength(int milliseconds);
ZARN_API int CGameVoiceStartRecording(const char* path);
ZARN_API int CGameVoiceStopRecording(void);
ZARN_API int CGameVoiceUploadRecordedFile(const char* path, int timeLimit);
ZARN_API int CGameVoiceDownloadRecordedFile(const char* fileId, const char* path, int timeLimit);
ZARN_API int CGameVoicePlayRecordedFile(const char* path);
ZARN_API int CGameVoiceStopPlayFile(void);
ZARN_API int CGameVoiceSpeechToText(const char* fileId, int timeLimit, int language);

/* Rooms. Joining ends with DidJoinRoom and quitting with DidQuitRoom. */
ZARN_API int CGameVoiceJoinTeamRoom(const char* room, int timeLimit);
ZARN_API int CGameVoiceJoinNationalRoom(const char* room, int timeLimit);
ZARN_API int CGameVoiceJoinFMRoom(const char* room, int timeLimit);
ZARN_API int CGameVoiceQuitRoom(const char* room, int timeLimit);

/* The microphone and the speaker. The first two give a level. */
ZARN_API int CGameVoiceGetMicLevel(int fadeOut);
ZARN_API int CGameVoiceGetSpeakerLevel(void);
ZARN_API int CGameVoiceSetSpeakerVolume(int volume);
ZARN_API int CGameVoiceTestMic(void);
ZARN_API int CGameVoiceOpenMic(void);
ZARN_API int CGameVoiceCloseMic(void);
ZARN_API int CGameVoiceOpenSpeaker(void);
ZARN_API int CGameVoiceCloseSpeaker(void);

#endif
