/*
 * Exposes URL parsing, HTTP requests, data and download tasks, and network status to scripts. A
 * script builds a request, sets its method, body and candidate hosts, and starts a task;
 * completion is reported through callback fields on the task. Many fields carry script names that
 * differ from the C++ ones, such as m_url as Url, so both sides have to be kept in step.
 */
#include "net/http/http_data_task.h"
#include "net/http/http_download_task.h"
#include "net/reachability.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_HttpURLWrap::Register(State& state) {
  // The address is also exposed in parts: host, port, and the two joined, each as its own field.
  // Assigning Host from a script names only m_host, so it does not by itself bring HostWithPort or
  // Url into line.
  state.Class<HttpURL>()
      .Method<&HttpURL::Parse>("Parse")
      .Method<&HttpURL::ReplaceHostWithPort>("ReplaceHostWithPort")
      .Constructor<>()
      .Variable<&HttpURL::m_url>("Url")
      .Variable<&HttpURL::m_host>("Host")
      .Variable<&HttpURL::m_port>("Port")
      .Variable<&HttpURL::m_hostWithPort>("HostWithPort")
      .Variable<&HttpURL::m_isIP>("IsIP")
      .Variable<&HttpURL::m_isHttps>("IsHttps");
}

void Zarn_HttpRequestWrap::Register(State& state) {
  // Unlike the other types here, a request is constructed from a string. CandidateHosts goes
  // through a getter and a setter, so a script replaces the list by assigning it and then steps
  // with MoveNextCandidateHost.
  state.Class<HttpRequest>()
      .Method<&HttpRequest::AddParam>("AddParam")
      .Method<&HttpRequest::SetUrl>("SetUrl")
      .Method<&HttpRequest::GetURL>("GetURL")
      .Method<&HttpRequest::SetPostMethod>("SetPostMethod")
      .Method<&HttpRequest::SetGetMethod>("SetGetMethod")
      .Method<&HttpRequest::GetFinalURL>("GetFinalURL")
      .Method<&HttpRequest::CurCandidateURL>("CurCandidateURL")
      .Method<&HttpRequest::MoveNextCandidateHost>("MoveNextCandidateHost")
      .Constructor<std::string>()
      .Variable<&HttpRequest::m_timeout>("Timeout")
      .Variable<&HttpRequest::m_httpMethod>("HttpMethod")
      .Variable<&HttpRequest::m_httpBody>("HttpBody")
      .Variable<&HttpRequest::CandidateHosts, &HttpRequest::SetCandidateHosts>("CandidateHosts");
}

void Zarn_HttpDataTaskWrap::Register(State& state) {
  // The callback is write-only: a script can assign it but not read it back. It is named
  // OnTaskFinishCallback because OnTaskFinish is already the method.
  state.Class<HttpDataTask>()
      .Method<&HttpDataTask::Start>("Start")
      .Method<&HttpDataTask::OnTaskFinish>("OnTaskFinish")
      .Constructor<>()
      .WriteOnly<&HttpDataTask::m_onTaskFinish>("OnTaskFinishCallback")
      .Kind<HttpDataTask::OnDataTaskFinish>();
}

void Zarn_HttpDownloadTaskWrap::Register(State& state) {
  // Start covers two C++ functions, with the URL form listed ahead of the request form, so keep
  // that order when adding another.
  state.Class<HttpDownloadTask>()
      .Method<&HttpDownloadTask::StartUrl, &HttpDownloadTask::Start>("Start")
      .Method<&HttpDownloadTask::OnDownloadTaskFinish>("OnDownloadTaskFinish")
      .Method<&HttpDownloadTask::OnDowloadTaskProgress>("OnDowloadTaskProgress")
      .Constructor<>()
      .Variable<&HttpDownloadTask::m_filePath>("SavePath")
      .Variable<&HttpDownloadTask::FileName>("FileName")
      .WriteOnly<&HttpDownloadTask::m_onTaskProgress>("OnTaskProgressCallback")
      .WriteOnly<&HttpDownloadTask::m_onTaskFinish>("OnTaskFinishCallback")
      .Kind<HttpDownloadTask::OnTaskFinish>()
      .Kind<HttpDownloadTask::OnTaskProgress>();
}

void Zarn_ReachabilityWrap::Register(State& state) {
  // Instance is the way in, since no constructor is registered.
  state.Class<Reachability>()
      .Function<&Reachability::Instance>("Instance")
      .Variable<&Reachability::CurNetStatus>("CurNetStatus")
      .Variable<&Reachability::TimeInternal>("TimeInternal")
      .Variable<&Reachability::DidStatusChangeCallback>("DidStatusChangeCallback")
      .Variable<&Reachability::DidApplicationNotPauseCallback>("DidApplicationNotPauseCallback")
      .Kind<Reachability::DidApplicationNotPause>()
      .Kind<Reachability::DidStatusChange>();
}
