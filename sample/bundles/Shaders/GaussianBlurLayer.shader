// For UIGaussianBlurLayer: pass 0 shrinks the picture, pass 1 blurs it upward and pass 2 sideways.
@name UI/UIGaussianBlurLayer
@property float _DownSampleValue 1

vec3 Tap(vec2 offset) { return texture(_MainTex, v_uv + offset * u_texelSize).rgb; }

vec4 BlurAlong(vec2 direction) {
  vec2 stride = direction * _DownSampleValue;
  vec3 sum = Tap(vec2(0.0)) * 20.0;
  sum += (Tap(stride) + Tap(-stride)) * 15.0;
  sum += (Tap(stride * 2.0) + Tap(-stride * 2.0)) * 6.0;
  sum += Tap(stride * 3.0) + Tap(-stride * 3.0);
  return vec4(sum / 64.0, 1.0);
}

@pass replace
vec4 Shade() {
  return vec4((Tap(vec2(-1, -1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, 1))) / 4.0, 1.0);
}

@pass replace
vec4 Shade() { return BlurAlong(vec2(0, 1)); }

@pass replace
vec4 Shade() { return BlurAlong(vec2(1, 0)); }
