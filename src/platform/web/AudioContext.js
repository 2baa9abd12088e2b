// Compiled into the program, where it can see Emscripten's OpenAL; the shell starts and stops the sound through it.
Module['audioContext'] = function () {
  return AL.currentCtx ? AL.currentCtx.audioCtx : null;
};
