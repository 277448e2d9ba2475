#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenExtension.h"
#include "framework/tween/TweenLib.h"
#include "framework/tween/TweenPool.h"

using namespace Zelvo::Ecs::Tween;

namespace {
struct Arrived {};

TweenLib::MoveTween Move(float x) {
    return TweenLib::MoveTween(EaseCurveDatabase::Linear(), 1, engine::Vector3{x, 0, 0}, 0);
}
}  // namespace

// A list is handed out again only once nothing else holds it, and it comes back empty.
TEST(TweenPool, ReusesOnlyListsNothingHolds) {
    TweenListPtr held = TweenList::Make();
    held->Add(Move(1));
    TweenList* const first = held.get();
    std::vector<TweenListPtr> others;
    for (int i = 0; i < 100; ++i) others.push_back(TweenList::Make());
    for (const TweenListPtr& other : others) EXPECT_NE(other.get(), first);
    EXPECT_EQ(held->size(), 1u);

    TweenListPtr copy = held;  // a second component holding the same list
    held.reset();
    others.clear();
    std::set<TweenList*> handedOut;
    for (int i = 0; i < 100; ++i) {
        others.push_back(TweenList::Make());
        handedOut.insert(others.back().get());
    }
    EXPECT_FALSE(handedOut.count(first)) << "still held by a copy";
    EXPECT_EQ(copy->size(), 1u);

    copy.reset();
    others.clear();
    TweenListPtr again;
    for (int i = 0; i < 200 && again.get() != first; ++i) {
        others.push_back(TweenList::Make());
        again = others.back();
    }
    ASSERT_EQ(again.get(), first);
    EXPECT_TRUE(again->empty());
}

// Tweens and their end actions live in pooled blocks: a block given back is the next one handed
// out, and the values survive being moved between lists.
TEST(TweenPool, TweenBlocksAreReusedAndKeepTheirValues) {
    const void* where;
    {
        TweenListPtr list = TweenList::Make();
        auto& tween = list->Add(TweenExtension::OnEndAddComponent<Arrived>(Move(3)));
        where = &tween;
        EXPECT_TRUE(tween.HasComponentHolder);
        TweenListPtr other = TweenList::Make();
        other->Append(std::move(*list));
        ASSERT_EQ(other->size(), 1u);
        EXPECT_EQ(&(*other)[0], where);
        EXPECT_FLOAT_EQ(static_cast<TweenLib::MoveTween&>((*other)[0]).path.target.x, 3.0f);
        other->RemoveAt(0);
    }
    TweenListPtr list = TweenList::Make();
    EXPECT_EQ(static_cast<const void*>(&list->Add(Move(4))), where);
}
