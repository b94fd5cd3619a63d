#pragma once
// The numbers of the messages between the update client and the update service. Client to
// service: 1001xxxxx start, 1002xxxxx cancel, 1003xxxxx query, 1004xxxxx set. Service to
// client: 2001xxxxx events and progress, 2002xxxxx errors, 2003xxxxx JSON replies.

#include <cstdint>

namespace update_client::messages {

// --- Client to service ---
inline constexpr int32_t Start_FileCheck = 100100000;
inline constexpr int32_t Start_Download = 100100001;
inline constexpr int32_t Start_DownloadForeground = 100100002;
inline constexpr int32_t Start_Install = 100100003;

inline constexpr int32_t Cancel_All = 100200000;
inline constexpr int32_t Cancel_StopDownload = 100200001;

inline constexpr int32_t Query_Status = 100300000;
inline constexpr int32_t Query_ProgressDone = 100300001;
inline constexpr int32_t Query_ProgressTotal = 100300002;
inline constexpr int32_t Query_BytesDone = 100300003;
inline constexpr int32_t Query_BytesTotal = 100300004;
inline constexpr int32_t Query_State = 100300005;
inline constexpr int32_t Query_Progress = 100300006;
inline constexpr int32_t Query_Job = 100300007;

inline constexpr int32_t Set_ProgramsParameter = 100400000;   // text
inline constexpr int32_t Set_IPAddress = 100400001;           // text
inline constexpr int32_t Set_LicencePacked = 100400002;       // text
inline constexpr int32_t Set_LicenceUnpacked = 100400003;     // text
inline constexpr int32_t Set_DownloadForeground = 100400004;  // byte (Boolean)
inline constexpr int32_t Set_Settings = 100400005;            // JSON of TUpdateSettings
inline constexpr int32_t Set_ProxySettings = 100400006;       // JSON of TProxySettings
inline constexpr int32_t Set_Job = 100400007;                 // JSON of TUpdateJob

// --- Service to client ---
inline constexpr int32_t Complete_FileCheck = 200100000;
inline constexpr int32_t Complete_Download = 200100001;
inline constexpr int32_t Complete_Install = 200100002;
inline constexpr int32_t UpdateDownloadable = 200100003;
inline constexpr int32_t NoUpdateDownloadable = 200100004;
inline constexpr int32_t UpdateInstallable = 200100005;
inline constexpr int32_t Status_CurrentAction = 200100006;  // byte: TUpdateStatus ordinal
inline constexpr int32_t Status_FilesDone = 200100007;      // 32-bit integer
inline constexpr int32_t Status_FilesTotal = 200100008;     // 32-bit integer
inline constexpr int32_t Status_BytesDone = 200100009;      // 32-bit integer
inline constexpr int32_t Status_BytesTotal = 200100010;     // 32-bit integer
inline constexpr int32_t LicenceChanged = 200100011;
inline constexpr int32_t ClientNeedsUpdate = 200100012;  // text: path of the new client

inline constexpr int32_t Error_Busy = 200200000;
inline constexpr int32_t Error_FileCheck = 200200001;
inline constexpr int32_t Error_Download = 200200002;
inline constexpr int32_t Error_Install = 200200003;
inline constexpr int32_t Error_NoInternetConnection = 200200004;
inline constexpr int32_t Error_BITSUnavailabe = 200200005;
inline constexpr int32_t Error_BITSVersion = 200200006;
inline constexpr int32_t Error_ProxyAuthRequired = 200200007;

inline constexpr int32_t Reply_State = 200300000;     // JSON of TUpdateState
inline constexpr int32_t Reply_Progress = 200300001;  // JSON of TUpdateProgress
inline constexpr int32_t Reply_Job = 200300002;       // JSON of TUpdateJob

}  // namespace update_client::messages
