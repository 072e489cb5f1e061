/*
 * Runs the consent flow as a chain of service callbacks: update the information, load a form if
 * one is available, show it if consent is required, and load again after it closes. An error is
 * logged and ends the chain at that step. Each callback holds a Ref to this component and checks
 * it before going on, because the scene may have ended while the service was working.
 */
#include "game/shell/GDPR_Consent.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/services/AdvertisingService.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/common/Transcript.h"

namespace game {

void GDPR_Consent::RegisterMethods(engine::MethodTable& table) {
  table.Add("ShowPrivacyOptionsForm", &GDPR_Consent::ShowPrivacyOptionsForm);
  table.Add("ResetConsent", &GDPR_Consent::ResetConsent);
}

void GDPR_Consent::Start() {
  engine::AdvertisingService& ads = engine::Services::Ads();
  ads.Initialize([] {});
  // The button is optional. It starts disabled, and its state is next set in the callback of
  // ShowPrivacyOptionsForm.
  if (engine::Button* button = _privacyButton.Get()) {
    engine::Ref<GDPR_Consent> self = this;
    button->OnClick().AddListener([self] {
      if (GDPR_Consent* consent = self.Get()) consent->ShowPrivacyOptionsForm();
    });
    button->SetInteractable(false);
  }
  engine::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  engine::Ref<GDPR_Consent> self = this;
  ads.UpdateConsentInfo(request, [self](std::optional<engine::AdError> error) {
    if (error) {
      engine::Log::Error("{0}", error->message);
      return;
    }
    if (GDPR_Consent* consent = self.Get()) consent->OnConsentInfoUpdated();
  });
  engine::Log::Info("Started Consent Function");
}

void GDPR_Consent::OnConsentInfoUpdated() {
  engine::Log::Info("OnConsentInfoUpdated passed.");
  // With no form available the flow ends here, and nothing is shown.
  if (engine::Services::Ads().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPR_Consent::LoadConsentForm() {
  engine::Ref<GDPR_Consent> self = this;
  engine::Services::Ads().LoadConsentForm(
      [self](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::AdError> error) {
        if (error) {
          engine::Log::Error("{0}", error->message);
          return;
        }
        if (GDPR_Consent* consent = self.Get()) consent->OnLoadConsentForm(std::move(form));
      });
}

void GDPR_Consent::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form) {
  // The member keeps shared ownership of the form after this call returns, while it is on screen;
  // the next load replaces it.
  _consentForm = std::move(form);
  // This status check is what ends the load-and-show cycle. After a close, OnShowForm loads
  // another form, but once the status is no longer Required that form is kept without being shown.
  if (!_consentForm || engine::Services::Ads().GetConsentStatus() != engine::ConsentStatus::Required) return;
  Transcript::Current().Add("Consent: the consent form is shown");
  engine::Ref<GDPR_Consent> self = this;
  _consentForm->Show([self](std::optional<engine::AdError> error) {
    if (error) {
      engine::Log::Error("{0}", error->message);
      return;
    }
    if (GDPR_Consent* consent = self.Get()) consent->OnShowForm();
  });
}

void GDPR_Consent::OnShowForm() {
  // Loaded again; shown again only while consent is still required.
  LoadConsentForm();
}

void GDPR_Consent::ShowPrivacyOptionsForm() {
  engine::Log::Info("Showing privacy options form.");
  engine::Ref<GDPR_Consent> self = this;
  engine::Services::Ads().ShowPrivacyOptionsForm([self](std::optional<engine::AdError> error) {
    // An error does not return early here, unlike in the other callbacks, so the button is brought
    // up to date with the requirement status whether or not the form was shown.
    if (error) engine::Log::Error("Error showing privacy options form with error: {0}", error->message);
    GDPR_Consent* consent = self.Get();
    if (consent == nullptr) return;
    if (engine::Button* button = consent->_privacyButton.Get()) {
      button->SetInteractable(engine::Services::Ads().GetPrivacyOptionsRequirementStatus() ==
                              engine::PrivacyOptionsRequirementStatus::Required);
    }
  });
}

void GDPR_Consent::ResetConsent() {
  engine::Services::Ads().ResetConsent();
  engine::Log::Info("Consent Reset!");
}

}  // namespace game
