/*
 * Exposes the version constant as a plain C string.
 */
#include "version.h"
namespace validator {
const char* versionText() { return kVersionText; }
}  // namespace validator
