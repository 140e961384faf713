// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Replays event streams through the input fuzzer's target once each, without libFuzzer, so that
// the seeds run where libFuzzer does not (WebAssembly):
//   replay_seeds PATH...   each PATH a stream, or a folder whose streams are all replayed
// A broken rule aborts, which as WebAssembly is a trap that fails the run. A path that cannot be
// read fails it too, and so does finding no stream at all.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool isFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The path itself, or the files of the folder in name order; nothing if the folder cannot be read.
std::optional<std::vector<std::string>> streamsAt(const std::string& path) {
  if (!isFolder(path)) return std::vector<std::string>{path};
  std::vector<std::string> files;
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) return std::nullopt;
  while (const dirent* entry = readdir(folder)) {
    const std::string file = path + "/" + entry->d_name;
    if (entry->d_name[0] != '.' && !isFolder(file)) files.push_back(file);
  }
  closedir(folder);
  std::sort(files.begin(), files.end());
  return files;
}

bool readStream(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  bytes.clear();
  std::uint8_t buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  const bool ok = !std::ferror(in);
  std::fclose(in);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  std::vector<std::uint8_t> bytes;
  for (int i = 1; i < argc; ++i) {
    const auto streams = streamsAt(argv[i]);
    if (!streams) {
      std::perror(argv[i]);
      return 1;
    }
    for (const std::string& stream : *streams) {
      if (!readStream(stream, bytes)) {
        std::perror(stream.c_str());
        return 1;
      }
      // Said before the replay, so that a trap names its stream.
      std::printf("%s: %zu bytes\n", stream.c_str(), bytes.size());
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  if (replayed == 0) {
    std::fprintf(stderr, "replay_seeds: no stream to replay; usage: replay_seeds PATH...\n");
    return 1;
  }
  std::printf("%d streams replayed, every rule kept\n", replayed);
  return 0;
}
