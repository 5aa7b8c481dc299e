#pragma once
// Shows one page of a paged collection at a time, with a row of page dots. Sliding moves the
// single page object out to one side, gives it the next page's data and brings it back in from
// the other side (two movements); a slide request while one runs is ignored. The shown index
// is clamped to the pages, so sliding past the last page slides the same page out and back.
// Has at least one page before it is displayed or slid. Main thread only.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/merge/core/ui/BaseSlidablePage.h"

namespace MergeGame {

template <class T>
class BaseSlidablePageContainer : public engine::Behaviour {
public:
    // Set up with the screen.
    int32_t _displayingPageIndex = 0;
    engine::Prefab _pageTemplate;  // its root carries a BaseSlidablePage<T>
    engine::Ref<engine::Transform> _pageParent;
    engine::Ref<engine::Transform> _left, _center, _right;
    engine::Ref<engine::Transform> _pageDotContainer;
    float _dotSpacing = 50;
    engine::ui::Sprite _pageActiveDotSprite, _pageInactiveDotSprite;
    engine::Prefab _dotTemplate;  // carries an image

    void SetPagesData(const std::vector<T>& pages) {
        _pagesData = pages;
        InitPageDots();
    }

    void InitPageDots() {
        const size_t p = _pagesData.size();
        while (_pageDots.size() > p) {
            if (auto* dot = _pageDots.back().get()) engine::GameObject::Destroy(dot);
            _pageDots.pop_back();
        }
        engine::Transform* parent = _pageDotContainer ? _pageDotContainer.get() : &transform();
        while (_pageDots.size() < p)
            _pageDots.emplace_back(engine::GameObject::Instantiate(_dotTemplate, parent));
        const engine::Vec3 c = parent->localPosition();
        const float s = _dotSpacing;
        for (size_t i = 0; i < p; ++i)
            if (auto* dot = _pageDots[i].get())
                dot->transform().SetLocalPosition(
                    {c.x - s * static_cast<float>(p - 1) / 2 + s * static_cast<float>(i), 0, c.z});
    }

    void RefreshDisplay() {
        if (_pagesData.empty()) {
            engine::Log::Error("BaseSlidablePageContainer - ", gameObject().name(),
                               ": no page to display");
            return;
        }
        if (!_page) {
            engine::Transform* parent = _pageParent ? _pageParent.get() : &transform();
            engine::GameObject* go = engine::GameObject::Instantiate(_pageTemplate, parent);
            if (!go) return;
            go->transform().SetPosition(_center ? _center->position() : parent->position());
            go->transform().SetLocalRotation(engine::Quat{});
            go->transform().SetLocalScale({1, 1, 1});
            _page = go->GetComponent<BaseSlidablePage<T>>();
            if (!_page) {
                engine::Log::Error("BaseSlidablePageContainer - ", gameObject().name(),
                                   ": the page template carries no page");
                engine::GameObject::Destroy(go);
                return;
            }
        }
        _page->SetUpPosition(Place(_left), Place(_center), Place(_right));
        _displayingPageIndex = ClampedIndex(_displayingPageIndex);
        _page->SetUpDisplay(_pagesData[static_cast<size_t>(_displayingPageIndex)]);
        HandleDisplayIndexChanged();
        UpdatePageDots();
    }

    void UpdatePageDots() {
        for (size_t i = 0; i < _pageDots.size(); ++i) {
            auto* dot = _pageDots[i].get();
            auto* image = dot ? dot->GetComponent<engine::ui::Image>() : nullptr;
            if (!image) continue;
            image->sprite = static_cast<int32_t>(i) == _displayingPageIndex
                                ? _pageActiveDotSprite
                                : _pageInactiveDotSprite;
        }
    }

    void SlideLeft() {
        if (_slideable) StartRoutine(Async_SlideLeft());
    }
    void SlideRight() {
        if (_slideable) StartRoutine(Async_SlideRight());
    }
    engine::Routine Async_SlideLeft() { return Slide(+1); }
    engine::Routine Async_SlideRight() { return Slide(-1); }

    virtual void HandleDisplayIndexChanged() {}

    bool Slideable() const { return _slideable; }
    int PageCount() const { return static_cast<int>(_pagesData.size()); }
    BaseSlidablePage<T>* Page() const { return _page.get(); }
    engine::GameObject* Dot(int i) const {
        return i >= 0 && i < static_cast<int>(_pageDots.size()) ? _pageDots[i].get() : nullptr;
    }
    int DotCount() const { return static_cast<int>(_pageDots.size()); }

protected:
    std::vector<engine::Ref<engine::GameObject>> _pageDots;
    std::vector<T> _pagesData;
    engine::Ref<BaseSlidablePage<T>> _page;
    bool _slideable = true;

private:
    int32_t ClampedIndex(int64_t index) const {
        if (_pagesData.empty()) return 0;
        return static_cast<int32_t>(
            std::clamp<int64_t>(index, 0, static_cast<int64_t>(_pagesData.size()) - 1));
    }
    static engine::Vec3 Place(const engine::Ref<engine::Transform>& anchor) {
        return anchor ? anchor->position() : engine::Vec3{};
    }

    // step +1: to the next page (out to the left, in from the right); -1: the previous one.
    engine::Routine Slide(int step) {
        if (!_page || _pagesData.empty()) co_return;
        _slideable = false;
        _displayingPageIndex = ClampedIndex(static_cast<int64_t>(_displayingPageIndex) + step);
        HandleDisplayIndexChanged();
        if (step > 0)
            co_await _page->MoveLeft();
        else
            co_await _page->MoveRight();
        if (!_page) {
            _slideable = true;
            co_return;
        }
        _page->SetUpDisplay(_pagesData[static_cast<size_t>(_displayingPageIndex)]);
        co_await _page->MoveToCenter(step < 0);
        UpdatePageDots();
        _slideable = true;
    }
};

}  // namespace MergeGame
