#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gameserver {

// A decoded HTTP request as the endpoint handlers see it.
struct Request {
  std::string method = "POST";
  std::string path;                                         // without query, e.g. "/varnok/get.php"
  std::vector<std::pair<std::string, std::string>> fields;  // form fields in body order

  // First field of that name, or nullptr.
  const std::string* Field(std::string_view name) const;
  // First field of that name, or the empty text.
  std::string_view FieldOr(std::string_view name, std::string_view fallback = {}) const;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string_view contentType = "text/plain; charset=utf-8";  // a text that lives for the program

  static Reply Text(std::string body, int status = 200);
};

}  // namespace gameserver
