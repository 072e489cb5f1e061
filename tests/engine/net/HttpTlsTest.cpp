// TLS peer verification stays on: a server with a certificate nobody vouches for is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (key == nullptr) return false;
  // The key and the certificate are both owned here and freed on the single path at the end, which
  // is why later failures only clear `ok` instead of returning.
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  // Valid for 3600 seconds from now, so the dates give the client no reason to refuse it.
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name and the certificate is signed with its own key, so no
  // trusted root leads to it.
  X509_set_issuer_name(cert, name);
  // The signature covers the fields set above, so signing comes last. X509_sign returns the
  // signature's size, or 0 on failure.
  bool ok = X509_sign(cert, key, EVP_sha256()) > 0;
  if (FILE* f = std::fopen(certPath.c_str(), "wb")) {
    ok = ok && PEM_write_X509(f, cert) == 1;
    std::fclose(f);
  } else {
    ok = false;
  }
  if (FILE* f = std::fopen(keyPath.c_str(), "wb")) {
    ok = ok && PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(f);
  } else {
    ok = false;
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

TEST(HttpTlsTest, UntrustedCertificateIsAConnectionError) {
  // The process id keeps runs that share the temporary folder apart.
  const auto folder = std::filesystem::temp_directory_path() / ("net_tls_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string certPath = (folder / "cert.pem").string();
  const std::string keyPath = (folder / "key.pem").string();
  ASSERT_TRUE(WriteSelfSignedCertificate(certPath, keyPath));

  // Set on a server thread, and read only after that server has stopped and its thread is joined.
  bool served = false;
  {
    httplib::SSLServer server(certPath.c_str(), keyPath.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
      served = true;
      res.set_content("secret", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    HttpClient client(std::make_unique<CurlTransport>());
    auto request = client.Get("https://127.0.0.1:" + std::to_string(port) + "/secret", HttpRequestOptions::Timeout(5));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stop and join come before the ASSERT below: a failed ASSERT leaves the function, and
    // destroying a std::thread that is still joinable ends the process.
    server.stop();
    thread.join();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // Looking for the word in the error text keeps another connection failure, such as a closed
    // port, from passing as a refused certificate.
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Text().empty());
  }
  EXPECT_FALSE(served);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
