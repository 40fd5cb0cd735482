/*
 * Runs a shop of two recycled lists and a button that pays gold for a rewarded video. Awake hooks
 * up the open events and the buttons; Start sizes both lists from their data sources and shows
 * page 0, after which the lists call the OnGetItem methods for their rows. The gold amount is
 * worked out as the panel starts opening and kept in m_GoldIncome, which the button's label and
 * the later payout share. The lock keeps taps out while a video request is pending.
 */
#include "garage/Panel_Store.h"

#include "ads/TarvoAds.h"
#include "ads/TarvoVideoAd.h"
#include "garage/ComposeHandleLayer.h"
#include "garage/DataSourceMgr_ShopBuff.h"
#include "garage/DataSourceMgr_ShopEle.h"
#include "garage/Item_ShopEle.h"
#include "garage/Item_ShopEleBuff.h"
#include "garage/ShopBoard.h"
#include "garage/SoundManager.h"
#include "garage/UI_TIP.h"
#include "state/G.h"
#include "state/GarageView.h"
#include "state/ToolUtils.h"
#include "ui/UIButton.h"

#include <algorithm>

namespace roadlet {

void Panel_Store::Awake() {
    UIPanelSelfBase::Awake();
    onOpenStart.add([this] { openStarted(); }, this);
    onOpenFinish.add([this] { openFinished(); }, this);
    if (pageEleButton != nullptr) {
        pageEleButton->onClick.add([this] { clickPageBtn(0); }, this);
    }
    if (pageBuffButton != nullptr) {
        pageBuffButton->onClick.add([this] { clickPageBtn(1); }, this);
    }
    if (getGoldButton != nullptr) {
        getGoldButton->onClick.add([this] { OnFreeGoldGet(); }, this);
    }
}

void Panel_Store::Start() {
    DataSourceMgr_ShopEle* cars = DataSourceMgr_ShopEle::Get();
    // The rows were built when the source was made, with the count its template gave it.
    if (cars != nullptr) {
        cars->mTotalDataCount = G::MAX_COMPOSE_ELEMENT_LEVEL;
    }
    DataSourceMgr_ShopBuff* cards = DataSourceMgr_ShopBuff::Get();
    // Both list views must be assigned before Start, since they are used here without a test. A
    // missing data source gives its list zero rows. The release callback has to return a row to
    // the same recycler that the matching OnGetItem method draws from.
    mLoopListViewEle->init(
        cars != nullptr ? cars->TotalItemCount() : 0,
        [this](engine::ListView& list, int index) { return OnGetItemEleByIndex(list, index); },
        [this](engine::ListView&, engine::GameObject* row) { eleRows.Release(row); });
    mLoopListViewBuff->init(
        cards != nullptr ? cards->TotalItemCount() : 0,
        [this](engine::ListView& list, int index) { return OnGetItemBuffByIndex(list, index); },
        [this](engine::ListView&, engine::GameObject* row) { buffRows.Release(row); });
    // pageIndex starts at -1, so this call passes the same-page test in updataPage and sets the
    // visibility of both pages.
    updataPage(0);
}

void Panel_Store::openStarted() {
    ComposeHandleLayer* board = shopBoard();
    // Without a board the income counts as 0. At 50 gold a second the button offers 50 * 240 =
    // 12000. The product is taken in unsigned arithmetic because signed overflow would be
    // undefined behaviour.
    std::int32_t perSecond = board != nullptr ? board->getGoldIncomeOfSecond() : 0;
    // In 32-bit integers, as the amount has always been worked out.
    m_GoldIncome = static_cast<std::int32_t>(static_cast<std::uint32_t>(perSecond) *
                                             static_cast<std::uint32_t>(kFreeGoldSeconds));
    m_GoldIncomeStr = ToolUtils::formatBigIntger(BigInteger(m_GoldIncome));
    if (m_GetGoldButtonText != nullptr) {
        m_GetGoldButtonText->text = "+" + m_GoldIncomeStr;
    }
}

void Panel_Store::openFinished() {
    tryRefreshBuyEleShowItems();
    if (DataSourceMgr_ShopEle* cars = DataSourceMgr_ShopEle::Get()) {
        cars->mTotalDataCount = G::MAX_COMPOSE_ELEMENT_LEVEL;
    }
}

void Panel_Store::clickPageBtn(int index) {
    if (isLock()) {
        return;
    }
    SoundManager::Click();
    updataPage(index);
}

void Panel_Store::updataPage(int index) {
    if (index == pageIndex) {
        return;
    }
    pageIndex = index;
    const bool buff = index == 1;
    pageSelectBuffTitle->setActive(buff);
    mLoopListViewBuff->gameObject()->setActive(buff);
    pageELeSelect->setActive(!buff);
    mLoopListViewEle->gameObject()->setActive(!buff);
    // This has to follow the setActive calls: the refresh returns early while the car list is
    // inactive in the hierarchy.
    if (!buff) {
        tryRefreshBuyEleShowItems();
    }
}

void Panel_Store::tryRefreshBuyEleShowItems() {
    if (mLoopListViewEle == nullptr || !mLoopListViewEle->gameObject()->activeInHierarchy()) {
        return;
    }
    mLoopListViewEle->refreshAllShownItems();
    // Brings the list to a few rows before the player's highest level: level 12 jumps to row 7,
    // while level 3 would give -2 and is raised to row 0.
    mLoopListViewEle->jumpTo(std::max(G::curMaxComposeEleLevel() - 5, 0), 0.0f);
}

void Panel_Store::OnFreeGoldGet() {
    if (isLock()) {
        return;
    }
    // The lock taken here is released on three paths: no ad object, no video available, and the
    // result callback. A new way out of this method must release it too, or the panel stays
    // locked.
    setIsLock(true);
    SoundManager::Click();
    // The callbacks can outlive the panel, so they hold a handle and test it before unlocking
    // instead of using a bare this.
    engine::Handle<Panel_Store> self(this);
    auto noVideo = [self] {
        if (self) {
            self->setIsLock(false);
        }
        UI_TIP::Show("NO AVAILABLE VIDEOS!", 0.0f);
    };
    TarvoVideoAd* video = TarvoAds::videoAd();
    if (video == nullptr) {
        noVideo();
        return;
    }
    // The amount and its text are copied, so a reopening that recalculates m_GoldIncome cannot
    // change what this video pays, and the payout does not need the panel to exist.
    const std::int32_t amount = m_GoldIncome;
    const std::string amountText = m_GoldIncomeStr;
    video->Show(
        [self, amount, amountText](bool watched) {
            // Unlocking comes before the watched test, so a failed video leaves the button usable
            // as well.
            if (self) {
                self->setIsLock(false);
            }
            if (!watched) {
                UI_TIP::Show("VIDEO PLAY FAILURE!", 0.0f);
                return;
            }
            G::player.setGold(G::player.gold() + BigInteger(amount));
            UI_TIP::Show("Gold + " + amountText, 0.0f);
            if (GarageView* view = GarageView::current()) {
                view->updateGold();
            }
        },
        noVideo);
}

engine::GameObject* Panel_Store::OnGetItemEleByIndex(engine::ListView& listView, int index) {
    DataSourceMgr_ShopEle* source = DataSourceMgr_ShopEle::Get();
    if (source == nullptr || index < 0 || index >= source->TotalItemCount()) {
        return nullptr;
    }
    const ItemData_ShopEle* record = source->GetItemDataByIndex(index);
    // The record is checked before a row is taken from the recycler, so returning null leaves no
    // row taken and unused.
    if (record == nullptr) {
        return nullptr;
    }
    engine::GameObject* row = eleRows.NewListViewItem(listView);
    auto* item = row->getComponent<Item_ShopEle>();
    // A recycled row can arrive already initialised; Init is for the new ones, while SetItemData
    // runs for both and replaces the previous content.
    if (!item->inited()) {
        item->Init();
    }
    item->SetItemData(*record, index);
    return row;
}

engine::GameObject* Panel_Store::OnGetItemBuffByIndex(engine::ListView& listView, int index) {
    DataSourceMgr_ShopBuff* source = DataSourceMgr_ShopBuff::Get();
    if (source == nullptr || index < 0 || index >= source->TotalItemCount()) {
        return nullptr;
    }
    auto record = source->GetItemDataPtrByIndex(index);
    if (record == nullptr) {
        return nullptr;
    }
    engine::GameObject* row = buffRows.NewListViewItem(listView);
    auto* item = row->getComponent<Item_ShopEleBuff>();
    // The list is set ahead of Init and SetItemData, so it is in place when either runs.
    item->mLoopListView = &listView;
    if (!item->inited()) {
        item->Init();
    }
    // The record pointer is moved into the row and must not be used after this call.
    item->SetItemData(std::move(record), index);
    return row;
}

} // namespace roadlet
