/*
 * Plays voices through a pool of OpenAL sources, created on demand up to kMaxVoices and reused
 * after Stop. Start fetches or uploads the clip's buffer, takes a free slot, binds the two and
 * returns an id that Find later checks against the slot's generation. A slot owns its clip while
 * in use, whereas the buffer table holds weak pointers, so a buffer can be deleted once its clip
 * has died. Source and buffer calls act on the context that Open made current.
 */
#include "platform/audio/openal_audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"

namespace brontor {
namespace {
// Enough for every sound the game overlaps; OpenAL Soft offers 256.
constexpr size_t kMaxVoices = 48;
constexpr ALenum kMonoFloat32 = 0x10010;
constexpr ALenum kStereoFloat32 = 0x10011;

// Voice ids carry the slot in the low byte and a generation above it, so a stale id of a
// reused slot never reaches the new voice.
VoiceId MakeId(size_t slot, unsigned generation) { return static_cast<VoiceId>((generation << 8) | (slot + 1)); }

ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const std::string& deviceName) {
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Each failure releases what was opened so far, context before device, since no object exists
  // yet whose destructor would do it.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioDevice> self(new OpenAlAudioDevice());
  self->device_ = device;
  self->context_ = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  self->name_ = name ? name : "OpenAL";
  self->floatSamples_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
  alDistanceModel(AL_NONE);
  // With the full pool reserved, push_back does not move slots, so Slot pointers stay good.
  self->slots_.reserve(kMaxVoices);
  return self;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  // Sources go first, because OpenAL refuses to delete a buffer still attached to one. The context
  // has to stay current until both are gone.
  for (Slot& s : slots_) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    alDeleteSources(1, &s.source);
  }
  for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(AsDevice(device_));
}

OpenAlAudioDevice::Slot* OpenAlAudioDevice::Find(VoiceId voice) {
  // Index 3 at generation 2 has id 516 (2 * 256 + 4), and the low byte 4 leads back to index 3.
  // After Stop the generation is 3, so 516 finds nothing.
  const size_t index = (voice & 0xff);
  if (index == 0 || index > slots_.size()) return nullptr;
  Slot& s = slots_[index - 1];
  return (s.inUse && MakeId(index - 1, s.generation) == voice) ? &s : nullptr;
}

const OpenAlAudioDevice::Slot* OpenAlAudioDevice::Find(VoiceId voice) const {
  return const_cast<OpenAlAudioDevice*>(this)->Find(voice);
}

OpenAlAudioDevice::Slot* OpenAlAudioDevice::FreeSlot() {
  for (Slot& s : slots_)
    if (!s.inUse) return &s;
  if (slots_.size() >= kMaxVoices) return nullptr;
  Slot s;
  // Clears any older error so the check after alGenSources sees that call's own result.
  alGetError();
  alGenSources(1, &s.source);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s.source, AL_POSITION, 0, 0, 0);
  alSourcef(s.source, AL_ROLLOFF_FACTOR, 0);
  slots_.push_back(std::move(s));
  return &slots_.back();
}

unsigned OpenAlAudioDevice::BufferFor(const AudioClipPtr& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) {
    // A matching address is not enough; the weak pointer must still lead to this very clip.
    if (it->second.clip.lock() == clip) return it->second.id;
    // An old clip at the same address died; nothing can still be playing its buffer.
    alDeleteBuffers(1, &it->second.id);
    buffers_.erase(it);
  }
  const bool stereo = clip->channels == 2;
  // Returning 0 makes Start fail, so a clip that is empty or neither mono nor stereo gets no
  // voice.
  if ((clip->channels != 1 && !stereo) || clip->Samples().empty()) return 0;
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (floatSamples_) {
    alBufferData(id, stereo ? kStereoFloat32 : kMonoFloat32, clip->Samples().data(),
                 static_cast<ALsizei>(clip->Samples().size() * sizeof(float)), clip->sampleRate);
  } else {
    // Without float support samples become 16-bit: 0.5 gives 16384, and clamping keeps 1.2 at
    // 32767 instead of overflowing.
    std::vector<int16_t> pcm(clip->Samples().size());
    for (size_t i = 0; i < pcm.size(); ++i)
      pcm[i] = static_cast<int16_t>(std::lrint(std::clamp(clip->Samples()[i], -1.0f, 1.0f) * 32767.0f));
    alBufferData(id, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->sampleRate);
  }
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio: the sound card refused the clip " + clip->name);
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffers_[clip.get()] = Buffer{clip, id};
  return id;
}

void OpenAlAudioDevice::DropExpiredBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

VoiceId OpenAlAudioDevice::Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) {
  if (!clip) return 0;
  // Buffers of dead clips are swept on every 64th start, which limits how long they pile up
  // without a scan per sound.
  if (++startsSinceSweep_ >= 64) {
    startsSinceSweep_ = 0;
    DropExpiredBuffers();
  }
  const unsigned buffer = BufferFor(clip);
  if (buffer == 0) return 0;
  Slot* s = FreeSlot();
  if (!s) return 0;
  // Set before SetParams, because Find ignores slots that are not in use.
  s->inUse = true;
  s->clip = clip;
  s->paused = paused;
  s->started = !paused;
  alSourcei(s->source, AL_BUFFER, static_cast<ALint>(buffer));
  SetParams(MakeId(static_cast<size_t>(s - slots_.data()), s->generation), params);
  if (offsetSeconds > 0) alSourcef(s->source, AL_SEC_OFFSET, offsetSeconds);
  if (!paused) alSourcePlay(s->source);
  return MakeId(static_cast<size_t>(s - slots_.data()), s->generation);
}

void OpenAlAudioDevice::SetParams(VoiceId voice, const VoiceParams& params) {
  Slot* s = Find(voice);
  if (!s) return;
  alSourcef(s->source, AL_GAIN, params.volume);
  alSourcef(s->source, AL_PITCH, params.pitch);
  alSourcei(s->source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioDevice::SetPaused(VoiceId voice, bool paused) {
  Slot* s = Find(voice);
  if (!s || s->paused == paused) return;
  // alSourcePlay restarts a stopped source from the beginning, so a clip that has ended must not
  // be resumed.
  if (!paused && !IsPlaying(voice)) return;
  s->paused = paused;
  if (paused) {
    if (s->started) alSourcePause(s->source);
  } else {
    s->started = true;
    alSourcePlay(s->source);
  }
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
  Slot* s = Find(voice);
  if (!s) return;
  alSourceStop(s->source);
  alSourcei(s->source, AL_BUFFER, 0);
  s->clip.reset();
  s->inUse = false;
  s->paused = false;
  s->started = false;
  // A new generation retires the ids already handed out; 24 bits are kept because the id shifts it
  // up by 8.
  s->generation = (s->generation + 1) & 0xffffff;
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const {
  const Slot* s = Find(voice);
  if (!s) return false;
  // A voice created paused was not played yet, so its source is in the initial state, neither
  // playing nor paused, but it still counts as active.
  if (!s->started) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(s->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenAlAudioDevice::Offset(VoiceId voice) const {
  const Slot* s = Find(voice);
  if (!s) return 0;
  ALfloat offset = 0;
  alGetSourcef(s->source, AL_SEC_OFFSET, &offset);
  return offset;
}

std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options) {
  if (options.headless) return std::make_unique<NullAudioDevice>();
  if (auto device = OpenAlAudioDevice::Open(options.deviceName)) return device;
  Log::Info("Audio: no sound device could be opened, playing without sound");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace brontor
