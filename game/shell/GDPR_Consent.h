#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ConsentForm;
}  // namespace engine

namespace game {

// Starts the advertising service and asks for the user's consent when its scene starts: the
// consent information is updated and, while consent is required, the service's consent form is
// loaded and shown (again after each close while still required). An optional button opens the
// privacy-options form; it is interactable only while privacy options are required.
class GDPR_Consent : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void ShowPrivacyOptionsForm();
  void ResetConsent();

  std::shared_ptr<engine::ConsentForm> _consentForm;
  engine::Ref<engine::Button> _privacyButton;

 private:
  void OnConsentInfoUpdated();
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form);
  void OnShowForm();
};

}  // namespace game
