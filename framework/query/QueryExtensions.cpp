/*
 * Counts a query's entities or picks one out by walking its filter's ids and passing over those no
 * longer alive. An empty result throws from First, while a query that has no filter yet throws
 * std::logic_error.
 */
#include <stdexcept>

#include "framework/query/Query.h"

namespace Zelvo::Ecs {

int QueryExtensions::GetLengthSlow(const IQuery& q) {
    int count = 0;
    q.VisitMatched([&count](Entity) { ++count; });
    return count;
}

void IQuery::NoFilter() {
    throw std::logic_error("query has no filter: narrow a bare Query with With or Without first");
}

void QueryExtensions::NoFilter() {
    throw std::logic_error("query has no filter: narrow a bare Query with With or Without first");
}

Entity QueryExtensions::First(const IQuery& q) {
    Entity e = FirstOrDefault(q);
    if (e.IsNull()) throw std::logic_error("The source sequence is empty.");
    return e;
}

Entity QueryExtensions::GetEntity(const IQuery& q, int index) {
    if (index < 0) return {};
    int at = 0;
    Entity found;
    q.VisitMatched([&](Entity e) {
        // Only live entities advance the position: with ids 4, 7, 9 and 7 dead, index 1 gives 9.
        // VisitMatched cannot stop early, so the walk runs on after the hit.
        if (at++ == index) found = e;
    });
    if (found.IsNull()) throw std::out_of_range("query index is past the number of matched entities");
    return found;
}

}  // namespace Zelvo::Ecs
