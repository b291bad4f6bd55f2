#ifndef ZARNCORE_API_H
#define ZARNCORE_API_H

#ifdef __cplusplus
#define ZARN_API extern "C" __attribute__((visibility("default")))
#else
#define ZARN_API __attribute__((visibility("default")))
#endif

/* A map from text to text that keeps its order. NULL stands for no map. */
typedef struct CDictionary CDictionary;

#endif
