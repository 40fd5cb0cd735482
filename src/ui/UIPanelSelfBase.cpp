/*
 * Both hooks only forward, so UIPanel's own setup and cleanup still run.
 */
#include "ui/UIPanelSelfBase.h"

namespace roadlet {

void UIPanelSelfBase::Awake() {
    UIPanel::Awake();
}

void UIPanelSelfBase::OnDestroy() {
    UIPanel::OnDestroy();
}

} // namespace roadlet
