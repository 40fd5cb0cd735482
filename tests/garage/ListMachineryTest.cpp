// The garage lists' machinery: data sources (rows from the tables, look-ups, moves, delayed
// requests), sprite catalogues and the row recycler on a list view.

#include "GarageFixture.h"

#include "engine/ListView.h"
#include "garage/DataSourceMgr_SelectEle.h"
#include "garage/DataSourceMgr_ShopBuff.h"
#include "garage/DataSourceMgr_ShopEle.h"
#include "garage/DataSourceMgr_TaskAchieve.h"
#include "garage/GarageArt.h"
#include "garage/ListRowRecycler.h"
#include "garage/ResManager_ShopBuff.h"
#include "garage/ResManager_ShopEle.h"

namespace roadlet::testing {
namespace {

// Tests the code behind the lists without opening the panels. makeSource() puts a picture
// catalogue and a data source on one scene object; the source then builds its rows from the
// DictManger tables into mItemDataList, and the look-ups return pointers to those rows. Sources
// and catalogues are reached through a static Get(), which has to follow whichever object is
// alive. The last test joins a ListView to the recycler, which takes back rows scrolled out of
// sight and hands them out for new indexes.
class ListMachinery : public GarageTest {
protected:
    // A scene object carrying a data source (and the car catalogue first, as the panels have it).
    template <class Source>
    Source* makeSource(int totalCount) {
        engine::GameObject* object = engine::GameObject::create("Data");
        std::vector<std::shared_ptr<const engine::Sprite>> cars;
        for (int level = 1; level <= 28; ++level) {
            cars.push_back(carSprite(level));
        }
        object->addComponent<ResManager_ShopEle>()->spriteObjArray = cars;
        // Built asleep would be the template's way; here the count is set before a rebuild.
        auto* source = object->addComponent<Source>();
        // The rows are ready when this returns: the tests read them without running a frame first.
        source->SetDataTotalCount(totalCount);
        return source;
    }
};

TEST_F(ListMachinery, CarRowsRepeatTheLastCarBeyondTheTable) {
    auto* source = makeSource<DataSourceMgr_ShopEle>(30);
    ASSERT_EQ(source->TotalItemCount(), 30);
    const auto& cars = DictManger::m_ComposeEleDict.data;
    // The first car, one in the middle, the last one of the table, and two rows beyond it.
    for (int i : {0, 13, 27, 28, 29}) {
        const ItemData_ShopEle* row = source->GetItemDataByIndex(i);
        ASSERT_NE(row, nullptr) << i;
        // Beyond the table the last car is repeated, but the row keeps its own id: row 29 shows
        // the data of cars[27] and still has mId 29.
        const auto& car = cars[static_cast<std::size_t>(std::min(i, 27))];
        EXPECT_EQ(row->mId, i);
        EXPECT_EQ(row->mLevel, car.level);
        EXPECT_EQ(row->mName, car.name);
        EXPECT_EQ(row->mCostDiamond, car.costDiamond);
    }
    EXPECT_EQ(source->GetItemDataByIndex(0)->mIcon, cars[0].iconPath);
    EXPECT_EQ(source->GetItemDataByIndex(29)->mIcon, "") << "the catalogue has 28 pictures";
    // Valid indexes run from 0 to 29 for thirty rows; one step outside on either side gives null.
    EXPECT_EQ(source->GetItemDataByIndex(-1), nullptr);
    EXPECT_EQ(source->GetItemDataByIndex(30), nullptr);
    // Ids count from 0 and levels from 1, so id 13 is the car of level 14.
    EXPECT_EQ(source->GetItemDataById(13)->mLevel, 14);
    EXPECT_EQ(source->GetItemDataById(30), nullptr);
    EXPECT_EQ(DataSourceMgr_ShopEle::Get(), source);
    // The choice list leaves out nothing the table has, and shrinks when asked to.
    auto* choice = makeSource<DataSourceMgr_SelectEle>(5);
    EXPECT_EQ(choice->TotalItemCount(), 5);
    EXPECT_EQ(choice->GetItemDataByIndex(4)->mLevel, 5);
}

TEST_F(ListMachinery, GetRemembersTheLiveSourceAndLooksAgainWhenItIsGone) {
    EXPECT_EQ(DataSourceMgr_ShopBuff::Get(), nullptr);
    auto* first = makeSource<DataSourceMgr_ShopBuff>(20);
    EXPECT_EQ(DataSourceMgr_ShopBuff::Get(), first);
    engine::GameObject::destroy(first->gameObject());
    // Runs a frame so the destruction is through before Get() is asked again.
    frame();
    // The remembered pointer must not be handed out once its object is gone; with no other source
    // in the scene the answer is null.
    EXPECT_EQ(DataSourceMgr_ShopBuff::Get(), nullptr);
    auto* second = makeSource<DataSourceMgr_ShopBuff>(20);
    EXPECT_EQ(DataSourceMgr_ShopBuff::Get(), second);
}

TEST_F(ListMachinery, MovesIgnoreRowsThatAreNotInTheList) {
    auto* source = makeSource<DataSourceMgr_ShopBuff>(20);
    // Reads the ids in their present order at each call, so the lists before and after a move can
    // be compared.
    auto ids = [source] {
        std::vector<int> out;
        for (const auto& row : source->mItemDataList) {
            out.push_back(row->mId);
        }
        return out;
    };
    std::vector<int> before = ids();
    ASSERT_EQ(before.size(), 20u);
    // A row that was never added to the list. Given this one or null, a move has to leave the
    // order as it is.
    ItemData_ShopBuffEle stranger;
    source->MoveItemToTop(nullptr);
    source->MoveItemToLast(&stranger);
    EXPECT_EQ(ids(), before);
    // The list holds pointers, and this one is used again after both moves, so a move may change a
    // row's place but must not replace the row.
    ItemData_ShopBuffEle* third = source->GetItemDataByIndex(2);
    source->MoveItemToTop(third);
    EXPECT_EQ(ids().front(), third->mId);
    source->MoveItemToLast(third);
    EXPECT_EQ(ids().back(), third->mId);
    // The ids fit ten levels for each type: level 3 of type 1 is 10 + 3 - 1 = 12. Level 11
    // therefore finds nothing.
    EXPECT_EQ(source->GetItemDataByLevelAndType(3, 1)->mId, 12);
    EXPECT_EQ(source->GetItemDataByLevelAndType(11, 0), nullptr);
    EXPECT_EQ(source->GetItemDataByLevelAndType(3, 1)->mBuffDesc,
              DictManger::m_ShopBuffCardDict.data[12].buffDes +
                  std::to_string(DictManger::m_ShopBuffCardDict.data[12].buffAddRatio) + "%");
}

TEST_F(ListMachinery, DelayedRequestsWaitASecondThenRebuildOrAppend) {
    auto* source = makeSource<DataSourceMgr_TaskAchieve>(4);
    ASSERT_EQ(source->TotalItemCount(), 4);
    const auto& second = DictManger::m_TaskAchieveDict.data[1];
    EXPECT_EQ(source->GetItemDataByLevelAndType(second.targetLevel, second.rewardType)->mId, 1);
    // 1 minus the type swaps 0 and 1, so this asks for the same level with the other reward, which
    // none of the four rows has.
    EXPECT_EQ(source->GetItemDataByLevelAndType(second.targetLevel, 1 - second.rewardType), nullptr);
    int refreshed = 0;
    int loaded = 0;
    // The state changes before the request, but the list keeps its old order until the rebuild,
    // which then brings row 3 to the front.
    G::updateTaskAchieveState(3, G::TFS_Unclaimed);
    source->RequestRefreshDataList([&] { ++refreshed; });
    run(0.9f);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(source->mItemDataList.front()->mId, 0) << "not rebuilt yet";
    // 0.9 and 0.2 make 1.1 seconds, just past the one-second delay.
    run(0.2f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(source->mItemDataList.front()->mId, 3) << "rebuilt in state order";
    source->RequestLoadMoreDataList(3, [&] { ++loaded; });
    run(1.1f);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(source->TotalItemCount(), 7);
    // Loading more adds to the end without sorting again: the four rows reordered by state stay in
    // front, and ids 4 to 6 follow them.
    EXPECT_EQ(source->GetItemDataByIndex(4)->mId, 4) << "appended rows follow the table";
    EXPECT_EQ(source->GetItemDataByIndex(6)->mId, 6);
    // Past the table's end nothing is appended.
    source->RequestLoadMoreDataList(10, nullptr);
    run(1.1f);
    EXPECT_EQ(source->TotalItemCount(), static_cast<int>(DictManger::m_TaskAchieveDict.data.size()));
    // Two more seconds with nothing pending, to show that neither callback is called a second
    // time.
    run(2.0f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(ListMachinery, CataloguesFindPicturesByNameAndIndex) {
    engine::GameObject* object = engine::GameObject::create("Catalogue");
    auto* catalogue = object->addComponent<ResManager_ShopBuff>();
    // Sprites are set before creation on a template; a late change shows after the next creation.
    EXPECT_EQ(catalogue->SpriteCount(), 0);
    // With no pictures there is nothing to draw from, so the name comes back empty.
    EXPECT_EQ(catalogue->GetRandomSpriteName(), "");
    engine::GameObject::destroy(object);
    frame();

    // The setup function fills the pictures while the object is being made, which is what lets the
    // catalogue count and find them below.
    engine::Prefab withSprites{"Catalogue", false, true, [](engine::GameObject& root) {
                                   root.addComponent<ResManager_ShopBuff>()->spriteObjArray = {
                                       engine::Resources::loadSprite("ui/card_income"),
                                       engine::Resources::loadSprite("ui/card_discount")};
                               }};
    catalogue = withSprites.instantiate()->getComponent<ResManager_ShopBuff>();
    EXPECT_EQ(ResManager_ShopBuff::Get(), catalogue);
    EXPECT_EQ(catalogue->SpriteCount(), 2);
    EXPECT_EQ(catalogue->GetSpriteNameByIndex(1), "ui/card_discount");
    EXPECT_EQ(catalogue->GetSpriteNameByIndex(2), "");
    EXPECT_EQ(catalogue->GetSpriteByIndex(-1), nullptr);
    EXPECT_EQ(catalogue->GetSpriteByName("ui/card_income"), catalogue->GetSpriteByIndex(0));
    EXPECT_EQ(catalogue->GetSpriteByName("ui/none"), nullptr);
    // The pick is random, so either name is right. Twenty draws give a pick outside the two
    // pictures a fair chance to show up.
    for (int i = 0; i < 20; ++i) {
        std::string name = catalogue->GetRandomSpriteName();
        EXPECT_TRUE(name == "ui/card_income" || name == "ui/card_discount") << name;
    }
}

TEST_F(ListMachinery, RowsScrolledAwayAreHandedOutAgain) {
    UICanvas* ui = UICanvas::CreateUI();
    engine::GameObject* view = engine::GameObject::createUI("List", ui->uiLayer);
    // At 500 high with rows of 100 and no spacing, five rows fill the view exactly.
    view->rectTransform()->setSizeDelta({600, 500});
    auto* list = view->addComponent<engine::ListView>();
    list->itemSize = 100;
    list->spacing = 0;
    ListRowRecycler rows(engine::Prefab{"Row", true, true, [](engine::GameObject& root) {
                                            root.rectTransform()->setSizeDelta({600, 100});
                                        }});
    std::vector<int> asked;
    list->init(
        200,
        [&](engine::ListView& lv, int index) {
            asked.push_back(index);
            return rows.NewListViewItem(lv);
        },
        [&](engine::ListView&, engine::GameObject* row) { rows.Release(row); });
    frame();
    int firstScreen = rows.madeCount();
    EXPECT_GE(firstScreen, 5);
    EXPECT_LE(firstScreen, 8);
    for (int i = 1; i <= 40; ++i) {
        // Each step moves four and a half rows, so every other position cuts a row at both edges.
        // At 450 the rows 4 to 9 are in view, six instead of five, which accounts for the one
        // extra row allowed below.
        list->setScrollPosition(static_cast<float>(i) * 450.0f);
        frame();
    }
    EXPECT_EQ(rows.madeCount(), firstScreen + 1) << "a screenful of rows serves the whole list";
    // The last position is 40 * 450 = 18000, where row 180 stands at the top of the view.
    EXPECT_NE(list->shownItem(180), nullptr);
    // Far more rows were asked for than were made, so most requests were met with a used one.
    EXPECT_GT(asked.size(), 150u);
}

} // namespace
} // namespace roadlet::testing
