import { KeyPairGenerator } from './KeyPairGenerator';

export default KeyPairGenerator;
