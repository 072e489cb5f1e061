/*
 * Finds form fields by an exact, case-sensitive scan in body order, and builds replies.
 */
#include "server/Request.h"

namespace gameserver {

const std::string* Request::Field(std::string_view name) const {
  for (const auto& field : fields) {
    if (field.first == name) return &field.second;
  }
  return nullptr;
}

std::string_view Request::FieldOr(std::string_view name, std::string_view fallback) const {
  const std::string* value = Field(name);
  // The view points into the request's own field, so it must not outlive it.
  return value ? std::string_view(*value) : fallback;
}

Reply Reply::Text(std::string body, int status) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

}  // namespace gameserver
