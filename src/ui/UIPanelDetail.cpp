#include "ui/UIPanelDetail.h"

namespace roadlet {

void UIPanelDetail::ChangePanelName() {
    if (panelName.empty() && panel) {
        panelName = panel->name;
    }
}

const PoolDetail& UIPanelDetail::poolDetail() {
    if (!m_PoolDetail) {
        PoolDetail detail;
        detail.SetData(panelName, panel ? *panel : engine::Prefab{panelName, true, true, nullptr}, 10, false,
                       0, 1.0f, 0.0f, 1, sendMessage);
        if (!panel) {
            detail.m_Item.reset(); // no template: the pool reports it when asked for a panel
        }
        m_PoolDetail = std::move(detail);
    }
    return *m_PoolDetail;
}

} // namespace roadlet
