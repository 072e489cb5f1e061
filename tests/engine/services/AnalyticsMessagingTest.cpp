/*
 * Checks the headless analytics and messaging services, and the redaction of secrets for logs.
 * Analytics events are recorded at once, while the dependency check, tokens and messages reach
 * their callbacks only when Update() runs. The messaging tests add and remove handlers between
 * updates to pin down who is told what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/HeadlessMessaging.h"
#include "engine/services/SecretText.h"

namespace engine {
namespace {

TEST(AnalyticsTest, RecordsEventsWithParametersInOrder) {
  HeadlessAnalytics analytics;
  // Logged before collection is switched on: the event is still recorded, but its `collected` flag
  // is false. The flag belongs to the moment of logging and is not changed by the later
  // SetCollectionEnabled().
  analytics.LogEvent("app_open");
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("scene_loaded", "scene_entered", "MainMenu");
  analytics.LogEvent("impression_revenue_total", {{"currency", std::string("USD")}, {"value", 1.2345670461654663}});
  ASSERT_EQ(analytics.Events().size(), 3u);
  EXPECT_FALSE(analytics.Events()[0].collected);
  EXPECT_TRUE(analytics.Events()[1].collected);

  const auto scene = analytics.EventsNamed("scene_loaded");
  ASSERT_EQ(scene.size(), 1u);
  EXPECT_EQ(scene[0].parameters[0].name, "scene_entered");
  EXPECT_EQ(std::get<std::string>(scene[0].parameters[0].value), "MainMenu");

  const auto& revenue = analytics.Events()[2].parameters;
  ASSERT_EQ(revenue.size(), 2u);
  EXPECT_EQ(revenue[0].name, "currency");
  EXPECT_EQ(revenue[1].name, "value");
  // std::get throws if the variant holds another type, so this also checks that the number was
  // stored as a double and not as text.
  EXPECT_DOUBLE_EQ(std::get<double>(revenue[1].value), 1.2345670461654663);
}

TEST(AnalyticsTest, DependencyCheckAnswersLaterFromSettings) {
  HeadlessAnalytics analytics;
  analytics.settings.dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
  std::optional<DependencyStatus> status;
  analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
  EXPECT_FALSE(status.has_value());
  analytics.Update();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, DependencyStatus::UnavailableUpdateRequired);
  EXPECT_STREQ(DependencyStatusName(*status), "UnavailableUpdateRequired");
  // The dependency check alone does not initialise anything; that takes the separate call below.
  EXPECT_FALSE(analytics.Initialized());
  analytics.InitializeDefault();
  EXPECT_TRUE(analytics.Initialized());
}

TEST(MessagingTest, TokenGoesToEachNewHandlerOnTheNextUpdate) {
  HeadlessMessaging messaging;
  messaging.settings.token = "secret-token-value";
  std::vector<std::string> first;
  std::vector<std::string> second;
  messaging.AddTokenReceived([&](const std::string& t) { first.push_back(t); });
  EXPECT_TRUE(first.empty());
  messaging.Update();
  EXPECT_EQ(first, std::vector<std::string>{"secret-token-value"});

  // Registered after the token has already gone out. The next update must tell this handler the
  // current token without repeating it to the first one.
  const int id = messaging.AddTokenReceived([&](const std::string& t) { second.push_back(t); });
  messaging.Update();
  EXPECT_EQ(first.size(), 1u);  // the first handler is not told again
  EXPECT_EQ(second.size(), 1u);

  // Removed before the refresh, so "renewed" reaches the first handler only and `second` stays at
  // one entry.
  messaging.RemoveTokenReceived(id);
  messaging.RefreshToken("renewed");
  messaging.Update();
  EXPECT_EQ(first.back(), "renewed");
  EXPECT_EQ(second.size(), 1u);
}

TEST(MessagingTest, MessagesReachRegisteredHandlers) {
  HeadlessMessaging messaging;
  std::vector<std::string> senders;
  const int id = messaging.AddMessageReceived([&](const MessagingMessage& m) { senders.push_back(m.from); });
  messaging.DeliverMessage(MessagingMessage{"/topics/news", "1", {}});
  messaging.Update();
  // The first message was delivered by the update above, so removing the handler here affects only
  // the second one, which then reaches nobody.
  messaging.RemoveMessageReceived(id);
  messaging.DeliverMessage(MessagingMessage{"/topics/other", "2", {}});
  messaging.Update();
  EXPECT_EQ(senders, std::vector<std::string>{"/topics/news"});
}

TEST(SecretTextTest, RedactsWithoutTheSecret) {
  const std::string token = "fcm:APA91bHun4MxP5egoKMwt2KZFBaFUH-1RYqx";
  const std::string redacted = SecretText::Redact(token);
  EXPECT_EQ(redacted.find("APA91"), std::string::npos);
  // The redacted text states the length, here "40 chars", which helps to recognise a cut-off token
  // without showing it.
  EXPECT_NE(redacted.find(std::to_string(token.size()) + " chars"), std::string::npos);
  EXPECT_EQ(redacted, SecretText::Redact(token));        // stable, so lines can be matched
  EXPECT_NE(redacted, SecretText::Redact(token + "x"));  // and tells tokens apart
  EXPECT_EQ(SecretText::Redact(""), "<empty>");
}

}  // namespace
}  // namespace engine
