#pragma once
// The part every garage list's data source shares: the row records a list shows, built from a
// design table (`DoRefreshDataSource` of the concrete source), found by index or id, moved to the
// top or the end, and the delayed refresh and load-more requests.
//
// A data source is a scene object. `Get()` is the remembered live instance, else the first live
// one of its type, which is then remembered. Creation builds the list; so does `Init()`.
//
// Rows are shared records, so a row widget holding one keeps holding the same record when the list
// moves it.

#include "core/MComponent.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace roadlet {

template <class Derived, class Record>
class DataSourceMgr : public MComponent {
public:
    using RecordPtr = std::shared_ptr<Record>;

    std::vector<RecordPtr> mItemDataList;
    int mTotalDataCount = 10;
    int mLoadMoreCount = 10;
    // The delayed requests: a countdown and what waits for it.
    float mDataLoadLeftTime = 0.0f;
    bool mIsWaittingRefreshData = false;
    bool mIsWaitLoadingMoreData = false;
    std::function<void()> mOnRefreshFinished;
    std::function<void()> mOnLoadMoreFinished;

    static constexpr float kRequestDelay = 1.0f;

    static Derived* Get() {
        if (Derived* live = s_Instance.get()) {
            return live;
        }
        Derived* found = MComponent::FindObjectOfType<Derived>();
        s_Instance = found;
        return found;
    }

    void Awake() override {
        MComponent::Awake();
        Init();
    }
    void Init() { self().DoRefreshDataSource(); }

    Record* GetItemDataByIndex(int index) const {
        if (index < 0 || index >= TotalItemCount()) {
            return nullptr;
        }
        return mItemDataList[static_cast<std::size_t>(index)].get();
    }
    // The shared record at an index (null outside the list), for widgets that keep it.
    RecordPtr GetItemDataPtrByIndex(int index) const {
        if (index < 0 || index >= TotalItemCount()) {
            return nullptr;
        }
        return mItemDataList[static_cast<std::size_t>(index)];
    }
    // The first row with that id.
    Record* GetItemDataById(int itemId) const {
        auto found = std::find_if(mItemDataList.begin(), mItemDataList.end(),
                                  [itemId](const RecordPtr& r) { return r->mId == itemId; });
        return found != mItemDataList.end() ? found->get() : nullptr;
    }
    int TotalItemCount() const { return static_cast<int>(mItemDataList.size()); }
    void SetDataTotalCount(int count) {
        mTotalDataCount = count;
        Init();
    }

    // Rebuilds the list a second from now, then calls `onFinished`.
    void RequestRefreshDataList(std::function<void()> onFinished) {
        mDataLoadLeftTime = kRequestDelay;
        mOnRefreshFinished = std::move(onFinished);
        mIsWaittingRefreshData = true;
    }
    // Appends `loadCount` rows a second from now, then calls `onFinished`.
    void RequestLoadMoreDataList(int loadCount, std::function<void()> onFinished) {
        mLoadMoreCount = loadCount;
        mDataLoadLeftTime = kRequestDelay;
        mOnLoadMoreFinished = std::move(onFinished);
        mIsWaitLoadingMoreData = true;
    }

    void Update() override {
        if (mIsWaittingRefreshData) {
            mDataLoadLeftTime -= engine::Time::deltaTime();
            if (mDataLoadLeftTime <= 0.0f) {
                mIsWaittingRefreshData = false;
                self().DoRefreshDataSource();
                if (mOnRefreshFinished) {
                    mOnRefreshFinished();
                }
            }
        } else if (mIsWaitLoadingMoreData) {
            mDataLoadLeftTime -= engine::Time::deltaTime();
            if (mDataLoadLeftTime <= 0.0f) {
                mIsWaitLoadingMoreData = false;
                DoLoadMoreDataSource();
                if (mOnLoadMoreFinished) {
                    mOnLoadMoreFinished();
                }
            }
        }
    }

    // The rows that follow the present list, without sorting by state.
    void DoLoadMoreDataSource() {
        int start = TotalItemCount();
        for (int i = start; i < start + mLoadMoreCount; ++i) {
            if (RecordPtr row = self().makeRow(i)) {
                mItemDataList.push_back(std::move(row));
            }
        }
    }

    void OnDestroy() override {
        if (s_Instance.get() == this) {
            s_Instance = nullptr;
        }
        MComponent::OnDestroy();
    }

protected:
    // Moves a row of the list (none, or one not in the list, is ignored).
    void moveToLast(const Record* item) {
        auto found = find(item);
        if (found != mItemDataList.end()) {
            RecordPtr keep = *found;
            mItemDataList.erase(found);
            mItemDataList.push_back(std::move(keep));
        }
    }
    void moveToTop(const Record* item) {
        auto found = find(item);
        if (found != mItemDataList.end()) {
            RecordPtr keep = *found;
            mItemDataList.erase(found);
            mItemDataList.insert(mItemDataList.begin(), std::move(keep));
        }
    }
    // Builds the list from table rows in the order given (rows that cannot be made are left out).
    void buildRows(const std::vector<int>& tableRows) {
        mItemDataList.clear();
        for (int i : tableRows) {
            if (RecordPtr row = self().makeRow(i)) {
                mItemDataList.push_back(std::move(row));
            }
        }
    }
    // Table rows 0 .. min(mTotalDataCount, available) - 1.
    std::vector<int> firstRows(int available) const {
        std::vector<int> rows;
        for (int i = 0; i < std::min(mTotalDataCount, available); ++i) {
            rows.push_back(i);
        }
        return rows;
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    typename std::vector<RecordPtr>::iterator find(const Record* item) {
        return std::find_if(mItemDataList.begin(), mItemDataList.end(),
                            [item](const RecordPtr& r) { return item != nullptr && r.get() == item; });
    }

    static inline engine::Handle<Derived> s_Instance;
};

} // namespace roadlet
