#pragma once

// The two languages every front end speaks.

namespace quenra {

enum class Language { English, Chinese };

} // namespace quenra
