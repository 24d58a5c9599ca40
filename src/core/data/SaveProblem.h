#pragma once

namespace Orvane {

// Why the player's progress is not reaching the disk.
enum class SaveProblem {
  DiskFull,           // no space left, or the quota is used up
  FolderNotWritable,  // the data folder or the save may not be written
  WriteFailed,        // any other failed write
  SavingOff,          // the save on disk could not be read (or not in time): this session is not saved
};

}  // namespace Orvane
