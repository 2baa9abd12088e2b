// Compiled into the program, where it can see the inside of Emscripten's OpenAL.

// The shell starts and stops all sound through this.
Module['audioContext'] = function () {
  return AL.currentCtx ? AL.currentCtx.audioCtx : null;
};

// Sets a buffer up as alBufferData would, but silent. Gives a function that appends 16-bit samples to it, or null.
Module['openSoundBuffer'] = function (name, channels, length, frequency) {
  try {
    const audioBuf = AL.currentCtx.audioCtx.createBuffer(channels, length, frequency);
    Object.assign(AL.buffers[name], { audioBuf, bytesPerSample: 2, channels, length, frequency });
    let filled = 0;
    return function (samples) {
      const count = samples.length / channels;
      for (let channel = 0; channel < channels; ++channel) {
        const data = audioBuf.getChannelData(channel);
        for (let i = 0; i < count; ++i) data[filled + i] = samples[i * channels + channel] / 32768;
      }
      filled += count;
    };
  } catch (refusal) {
    return null;
  }
};
