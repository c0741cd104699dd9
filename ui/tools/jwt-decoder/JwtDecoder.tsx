import { useState } from 'react';
import { ChoiceTabs, ToolFaq, ToolWorkspace, type Choice } from '../../widgets';
import { isAsymmetric } from './algorithms';
import { DEFAULT_HEADER, defaultPayload, nowInSeconds } from './editor';
import { JWT_FAQ } from './faq';
import { useDecodeMode, type DecodeInputs } from './useDecodeMode';
import { useEncodeMode, type EncodeInputs } from './useEncodeMode';
import './jwtDecoder.css';

type Mode = 'decode' | 'encode';

const MODES: readonly Choice<Mode>[] = [
  { value: 'decode', label: 'Decode' },
  { value: 'encode', label: 'Encode' },
];

export function JwtDecoder() {
  const [mode, setMode] = useState<Mode>('decode');
  const [decodeInputs, setDecodeInputs] = useState<DecodeInputs>({
    token: '',
    secret: '',
    secretIsBase64: false,
    publicKey: '',
  });
  const [encodeInputs, setEncodeInputs] = useState<EncodeInputs>(() => ({
    header: DEFAULT_HEADER,
    payload: defaultPayload(nowInSeconds()),
    secret: '',
    secretIsBase64: false,
    privateKey: '',
  }));
  const changeDecode = (update: Partial<DecodeInputs>) => setDecodeInputs((inputs) => ({ ...inputs, ...update }));
  const changeEncode = (update: Partial<EncodeInputs>) => setEncodeInputs((inputs) => ({ ...inputs, ...update }));

  const editAndSign = () => {
    if (!decode.decoded) return;
    const update: Partial<EncodeInputs> = {
      header: JSON.stringify(decode.decoded.header, null, 2),
      payload: JSON.stringify(decode.decoded.payload, null, 2),
    };
    if (!isAsymmetric(decode.alg) && decodeInputs.secret !== '') {
      update.secret = decodeInputs.secret;
      update.secretIsBase64 = decodeInputs.secretIsBase64;
    }
    changeEncode(update);
    setMode('encode');
  };

  const decodeSigned = (token: string, publicKeyPem: string | null) => {
    const update: Partial<DecodeInputs> = { token };
    if (isAsymmetric(encode.alg)) {
      if (publicKeyPem) update.publicKey = publicKeyPem;
    } else {
      update.secret = encodeInputs.secret;
      update.secretIsBase64 = encodeInputs.secretIsBase64;
    }
    changeDecode(update);
    setMode('decode');
  };

  const decode = useDecodeMode(decodeInputs, changeDecode, editAndSign);
  const encode = useEncodeMode(encodeInputs, changeEncode);
  const shown = mode === 'decode' ? decode : { ...encode, second: encode.second(decodeSigned) };

  return (
    <ToolWorkspace
      id="jwt-decoder"
      toolbar={
        <>
          <ChoiceTabs label="Mode" choices={MODES} value={mode} onChange={setMode} />
          {mode === 'encode' && encode.toolbar}
        </>
      }
      notice={shown.notice}
      first={shown.first}
      second={shown.second}
      status={shown.status}
      help={<ToolFaq items={JWT_FAQ} />}
    />
  );
}
