// The audio module: pitch shifting with SoundTouch and MP3 encoding with LAME, behind the
// interface of audiobackend.h. Only this module links them.
#include "reports/audiobackend.h"

#include <QtGlobal>

#include <lame/lame.h>
#include <soundtouch/SoundTouch.h>

namespace {

class SoundTouchShifter : public AudioBackend::PitchShifter
{
public:
    void start(unsigned sampleRate, unsigned channels, double semitones) override
    {
        m_touch.setSampleRate(sampleRate);
        m_touch.setChannels(channels);
        m_touch.setPitchSemiTones(semitones);
        m_touch.setSetting(SETTING_USE_AA_FILTER, 1);
    }

    // Counts are in frames, one value per channel: 3360 stereo frames are 6720 floats.
    void put(const float* values, unsigned frames) override { m_touch.putSamples(values, frames); }

    unsigned receive(float* values, unsigned maxFrames) override
    {
        return m_touch.receiveSamples(values, maxFrames);
    }

    void flush() override { m_touch.flush(); }

private:
    soundtouch::SoundTouch m_touch;
};

class LameEncoder : public AudioBackend::Mp3Encoder
{
public:
    ~LameEncoder() override
    {
        if (m_lame)
            lame_close(m_lame);
    }

    // Has to succeed before encode, flush or tagFrame, which all use the handle made here. If LAME
    // refuses the settings, the handle stays and the destructor closes it.
    bool start(int sampleRate, int channels) override
    {
        m_lame = lame_init();
        if (!m_lame)
            return false;
        lame_set_out_samplerate(m_lame, sampleRate);
        lame_set_num_channels(m_lame, channels);
        lame_set_mode(m_lame, JOINT_STEREO);
        lame_set_quality(m_lame, 5);
        lame_set_VBR(m_lame, vbr_abr);
        lame_set_VBR_min_bitrate_kbps(m_lame, 256);
        // Comes last because it checks and applies the settings made above; a negative result
        // means they were refused.
        return lame_init_params(m_lame) >= 0;
    }

    int encode(const short* values, int frames, unsigned char* out, int size) override
    {
        // LAME takes a non-const pointer, hence the cast. A result of 0 is no error: LAME may hold
        // input back until it can fill a frame.
        return lame_encode_buffer_interleaved(
            m_lame, const_cast<short*>(values), frames, out, size);
    }

    int flush(unsigned char* out, int size) override
    {
        return lame_encode_flush(m_lame, out, size);
    }

    std::size_t tagFrame(unsigned char* out, std::size_t size) override
    {
        // When size is too small, LAME copies nothing and returns the size it needs, so a result
        // above size is a failure.
        return lame_get_lametag_frame(m_lame, out, size);
    }

private:
    lame_global_struct* m_lame = nullptr;
};

// The caller owns the object. Its code lives in this module, which must stay loaded until the
// object is deleted.
AudioBackend::PitchShifter* createPitchShifter()
{
    return new SoundTouchShifter;
}

AudioBackend::Mp3Encoder* createMp3Encoder()
{
    return new LameEncoder;
}

} // namespace

// C linkage keeps the symbol name unmangled, so that it can be looked up as EntryName.
extern "C" Q_DECL_EXPORT const AudioBackend::Api* glimoraAudioApi()
{
    static const AudioBackend::Api api {&createPitchShifter, &createMp3Encoder};
    return &api;
}
