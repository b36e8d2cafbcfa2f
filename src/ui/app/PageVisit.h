#pragma once

namespace sippora {

class TNornForm;

// For the memory benchmark (--visit-pages): opens every page of the main
// window in turn as the player's commands do, each painted before the next:
// the tree (expanded as far as its page opens it), the generations, the
// statistics page with each statistic drawn, and the family page again.
void VisitEveryPage(TNornForm& form);

} // namespace sippora
