#pragma once

namespace sippora {

// Which parent a parent entry names: decides the table fields and the
// register or export-file field that change.
enum class ParentKind { Mother, Father };

} // namespace sippora
