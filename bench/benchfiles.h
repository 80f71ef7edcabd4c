#pragma once

#include <QString>

// Files the download benchmarks serve and compare.
namespace BenchFiles {

// `size` bytes that no compression or deduplication shortens, readable by the server's user.
bool writeRandomFile(const QString &path, qint64 size);
// The two files hold the same bytes.
bool sameContent(const QString &a, const QString &b);

} // namespace BenchFiles
