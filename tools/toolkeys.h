#pragma once

// Settings keys of the tools.
namespace ToolKeys {

// The path of the last script of the calculation script window.
inline constexpr char CalcScriptFileName[] = "calcscript/filename";

} // namespace ToolKeys
