/* Sharing and rewarded video ads. An operation has failed when `error` is neither NULL nor empty, whatever the code. */
#ifndef ZARNCORE_PROMOTION_H
#define ZARNCORE_PROMOTION_H

#include "api.h"

typedef void CShareCallback(const char* error, int code);

/* Called in this order whenever the host makes a share bridge. */
ZARN_API void CShareInit(void);
ZARN_API void CShareSetCallback(CShareCallback* didShare, CShareCallback* didLike, CShareCallback* didInvite);
/* The scripts begin their use of the service. */
ZARN_API void CSharePrepare(void);
/* Flag: this is the built-in service. */
ZARN_API int CShareIsDefault(void);

/* Each ends with `didShare`. `scene` chooses the target; it and `shareType` are agreed with the scripts. */
ZARN_API void CShareShareText(const char* text, int scene);
ZARN_API void CShareShareImage(const char* image, const char* thumbImage, const char* tagName, const char* description,
                               const char* title, const char* messageExt, const char* action, int scene, int shareType);
ZARN_API void CShareShareMusicURL(const char* musicURL, const char* dataURL, const char* description, const char* title,
                                  const char* thumbImage, int scene);
ZARN_API void CShareShareVideoURL(const char* videoURL, const char* description, const char* title,
                                  const char* thumbImage, int scene);
ZARN_API void CShareShareLinkURL(const char* url, const char* tagName, const char* description, const char* title,
                                 const char* thumbImage, int scene);
/* Ends with `didLike`. */
ZARN_API void CShareLike(CDictionary* parameters);
/* Ends with `didInvite`. `image` is an address or a path. */
ZARN_API void CShareInvite(const char* appLinkURL, const char* description, const char* image, CDictionary* parameters);

typedef void CAdmobNotice(void);
typedef void CAdmobFailure(int errorCode, const char* error);
typedef void CAdmobReward(const char* type, int amount);

/* Called in this order whenever the host makes an ad bridge. */
ZARN_API void CAdmobInit(void);
ZARN_API void CAdmobSetCallback(CAdmobNotice* loaded, CAdmobFailure* failedToLoad, CAdmobNotice* opened,
                                CAdmobNotice* closed, CAdmobFailure* failedToShow, CAdmobReward* earnedReward);
/* The scripts begin their use of the service. */
ZARN_API void CAdmobPrepare(void);
/* Loads an ad; ends with `loaded` or `failedToLoad`. */
ZARN_API void CAdmobCreateRewardAd(const char* adUnit, const char* userId, const char* customData);
/* Shows the loaded ad: `opened`, `earnedReward` if it was watched, then `closed`; or else `failedToShow`. */
ZARN_API void CAdmobShowRewardAd(void);

#endif
