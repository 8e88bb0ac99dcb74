#pragma once

#include <cstddef>

// The interface between the chakra music and the audio module (libglimoraaudio, built from
// audiomodule.cpp), which alone links SoundTouch and LAME: the program loads them only when
// music is first made. Plain virtual functions only, so that the module needs nothing of the
// program's libraries.
namespace AudioBackend {

// Moves the pitch of interleaved float values, keeping their length (SoundTouch).
class PitchShifter
{
public:
    virtual ~PitchShifter() = default;
    // 1 to 16 channels; the anti-alias filter is on.
    virtual void start(unsigned sampleRate, unsigned channels, double semitones) = 0;
    virtual void put(const float* values, unsigned frames) = 0;
    // Up to maxFrames frames into values; 0 when nothing is ready.
    virtual unsigned receive(float* values, unsigned maxFrames) = 0;
    // Pushes what the shifter still holds out to receive.
    virtual void flush() = 0;
};

// Encodes interleaved 16-bit values as MP3 at an average bit rate, joint stereo (LAME).
// encode and flush return the bytes written into out, or a negative error code.
class Mp3Encoder
{
public:
    virtual ~Mp3Encoder() = default;
    // False when the encoder refuses the settings.
    virtual bool start(int sampleRate, int channels) = 0;
    virtual int encode(const short* values, int frames, unsigned char* out, int size) = 0;
    virtual int flush(unsigned char* out, int size) = 0;
    // The tag frame that tells players the length of the file; 0 when there is none.
    virtual std::size_t tagFrame(unsigned char* out, std::size_t size) = 0;
};

// The module's entry: `extern "C" const AudioBackend::Api* glimoraAudioApi()`.
struct Api
{
    PitchShifter* (*createPitchShifter)();
    Mp3Encoder* (*createMp3Encoder)();
};
constexpr const char* ModuleName = "audio";
constexpr const char* EntryName = "glimoraAudioApi";

} // namespace AudioBackend
